// The main window's settings in the user's registry, and the menu items that stand for them. The placement, the active
// tab and the check marks are kept by the form's FormStorage1.
#include "app/MainForm.h"
#include "sysinfo/Utils.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/Timer.h"
#include "windows/Columns.h"

namespace {

constexpr std::string_view kSection = "Settings";
constexpr int kDefaultSpeed = 2;
constexpr DWORD kAllColumns = ColumnBit(kProcessColumnCount) - 1;
constexpr DWORD kDefaultColumns =
    ColumnBit(colImageName) | ColumnBit(colPid) | ColumnBit(colCpu) | ColumnBit(colCpuTime);

// A width belongs to a position in the list, whichever column stands there.
AnsiString WidthName(const TListColumn& column)
{
    return "ColWidth" + IntToStr(column.GetIndex() + 1);
}

} // namespace

struct TMainForm::TRefreshSpeed
{
    TMenuItem* TMainForm::*Item;
    std::optional<unsigned> Milliseconds;
};

// A speed is stored as its index here.
std::span<const TMainForm::TRefreshSpeed> TMainForm::RefreshSpeeds()
{
    static constexpr TRefreshSpeed kSpeeds[] = {
        {&TMainForm::iSpeedPaused, std::nullopt},
        {&TMainForm::iSpeedLow, 2000},
        {&TMainForm::iSpeedNormal, 1000},
        {&TMainForm::iSpeedHigh, 500},
    };
    return kSpeeds;
}

void TMainForm::LoadSettings()
{
    // Not the name that SaveSettings writes: FormStorage1 has restored that state, and this would turn it over.
    if (Reg->ReadInteger(kSection, "MainFormStayOnTop", 0) != 0)
        iStayOnTopClick();

    const int speed = Reg->ReadInteger(kSection, "RefreshSpeed", kDefaultSpeed);
    const bool known = speed >= 0 && speed < std::ssize(RefreshSpeeds());
    iRefreshSpeedClick(this->*RefreshSpeeds()[known ? speed : kDefaultSpeed].Item);

    Columns = (Reg->ReadInteger(kSection, "Columns", kDefaultColumns) & kAllColumns) | ColumnBit(colImageName);
    RefreshColumns();
    for (TListColumn& column : ProcessList->GetColumns())
        column.SetWidth(Reg->ReadInteger(kSection, WidthName(column), column.GetWidth()));
}

void TMainForm::SaveSettings()
{
    Reg->WriteInteger(kSection, "MainStayOnTop", iStayOnTop->GetChecked() ? 1 : 0);
    for (int speed = 0; speed < std::ssize(RefreshSpeeds()); ++speed) {
        if ((this->*RefreshSpeeds()[speed].Item)->GetChecked())
            Reg->WriteInteger(kSection, "RefreshSpeed", speed);
    }
    Reg->WriteInteger(kSection, "Columns", Columns);
    for (const TListColumn& column : ProcessList->GetColumns())
        Reg->WriteInteger(kSection, WidthName(column), column.GetWidth());
}

void TMainForm::iRefreshSpeedClick(TObject* sender)
{
    for (const auto& [item, milliseconds] : RefreshSpeeds()) {
        if (this->*item != sender)
            continue;
        (this->*item)->SetChecked(true);
        Timer->SetInterval(milliseconds.value_or(Timer->GetInterval()));
        Timer->SetEnabled(milliseconds.has_value());
    }
}

void TMainForm::iStayOnTopClick()
{
    const bool onTop = !iStayOnTop->GetChecked();
    iStayOnTop->SetChecked(onTop);
    iStayOnTop2->SetChecked(onTop);
    SetStayOnTop(GetHandle(), onTop);
}
