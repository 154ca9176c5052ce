#include "windows/ViewMemForm.h"

#include "placement/FormStorage.h"
#include "sysinfo/Identity.h"
#include "sysinfo/MyProcess.h"
#include "sysinfo/NumberText.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Publish.h"
#include "windows/EditMemDlg.h"
#include "windows/Messages.h"
#include "windows/ProgressDlg.h"
#include "windows/SearchDlg.h"
#include "windows/SearchThread.h"

namespace {

constexpr int kBytesPerRow = 16;
constexpr int kAddressColumn = 0;
constexpr int kFirstByteColumn = 1;
constexpr int kTextColumn = kFirstByteColumn + kBytesPerRow;
constexpr int kTextIndent = 4;

bool IsByteColumn(int col)
{
    return col >= kFirstByteColumn && col < kTextColumn;
}

DWORD AddressOf(int col, int row)
{
    return static_cast<DWORD>(row) * kBytesPerRow + (IsByteColumn(col) ? col - kFirstByteColumn : 0);
}

DWORD BaseOf(const TListItem& region)
{
    return reinterpret_cast<DWORD>(region.Data);
}

char DumpCharacter(std::optional<BYTE> byte)
{
    return byte && *byte >= ' ' && *byte != UCHAR_MAX ? static_cast<char>(*byte) : '.';
}

AnsiString DescribeByte(std::optional<BYTE> byte)
{
    if (!byte)
        return "Значение недоступно";
    const auto in = [&](TRadix radix) { return FormatValue({&*byte, 1}, {vtByte, radix}); };
    return Format("Dec: %s, Hex: %s, Bin: %s, Oct: %s", in(rxDecimal), in(rxHex), in(rxBinary), in(rxOctal));
}

} // namespace

PUBLISH(TViewMemForm, TForm, CHILD(RegsList), CHILD(MemGrid), CHILD(StatusBar1), CHILD(StatusBar2),
        CHILD(SearchAgainBtn), HANDLER(FormClose), HANDLER(MemGridDrawCell), HANDLER(MemGridSelectCell),
        HANDLER(MemGridKeyDown), HANDLER(RegsListSelectItem), HANDLER(RegsListKeyDown), HANDLER(EditBtnClick),
        HANDLER(SearchBtnClick), HANDLER(SearchAgainBtnClick), HANDLER(GotoBtnClick), HANDLER(RefreshList))

TViewMemForm* TViewMemForm::Open(TComponent& owner, const TMyProcess& process)
{
    UniqueHandle handle = OpenSameProcess(process.Identity(), PROCESS_VM_READ | PROCESS_QUERY_INFORMATION);
    if (!handle) {
        ShowError("Невозможно открыть процесс для чтения памяти", MB_ICONSTOP);
        return nullptr;
    }
    auto* const viewer = owner.CreateOwned<TViewMemForm>(process, std::move(handle));
    viewer->Show();
    return viewer;
}

TViewMemForm::TViewMemForm(TComponent* owner, const TMyProcess& process, UniqueHandle readHandle)
    : TForm{owner}, ProcessId{process.pid}, hProcess{std::move(readHandle)}
{
    RegisterClasses<TFormStorage>();
    LoadForm("ViewMemForm");
    SetCaption(Format("Просмотр областей памяти процесса \"%s\"", process.ProcessName));
    RefreshList();
    MemGrid->SetCol(kFirstByteColumn);
}

void TViewMemForm::EnumProc2(const MEMORY_BASIC_INFORMATION* region, void* viewer)
{
    auto& self = *static_cast<TViewMemForm*>(viewer);
    const auto base = reinterpret_cast<DWORD>(region->BaseAddress);
    self.RegsList->Add(Format("%08X - %08X", base, base + region->RegionSize - 1)).Data = region->BaseAddress;
    self.VMSize += region->RegionSize;
}

void TViewMemForm::RefreshList()
{
    const UpdateGuard update{*RegsList};
    RegsList->Clear();
    VMSize = 0;
    EnumMemRegions(ProcessId, EnumProc2, this);
    MemGrid->SetRowCount(static_cast<int>(VMSize / kBytesPerRow));
    Reread();
}

void TViewMemForm::Reread()
{
    Cache.Discard();
    CurRegionSize = 0;
    MemGrid->Invalidate();
    ShowCellInfo(MemGrid->GetCol(), MemGrid->GetRow());
}

AnsiString TViewMemForm::CellText(int col, int row)
{
    const DWORD address = AddressOf(col, row);
    if (col == kAddressColumn)
        return Format("%08X:", address);
    if (IsByteColumn(col)) {
        const std::optional<BYTE> byte = Cache.ByteAt(address);
        return byte ? Format("%02X", *byte) : "??";
    }
    AnsiString characters;
    for (int offset = 0; offset < kBytesPerRow; ++offset)
        characters += DumpCharacter(Cache.ByteAt(address + offset));
    return characters;
}

DWORD TViewMemForm::CurrentAddress() const
{
    return AddressOf(MemGrid->GetCol(), MemGrid->GetRow());
}

void TViewMemForm::GoTo(DWORD address, int rowsAbove)
{
    const auto row = static_cast<int>(address / kBytesPerRow);
    MemGrid->SelectCell(static_cast<int>(address % kBytesPerRow) + kFirstByteColumn, row);
    MemGrid->SetTopRow(row - rowsAbove);
}

void TViewMemForm::ShowCellInfo(int col, int row)
{
    const DWORD address = AddressOf(col, row);
    auto& panels = StatusBar2->GetPanels();
    panels[0].SetText(IsByteColumn(col) ? Format("Текущая позиция: %08X", address) : "");
    panels[1].SetText(IsByteColumn(col) ? DescribeByte(Cache.ByteAt(address)) : "");
    UpdateRegionInfo(address);
}

void TViewMemForm::UpdateRegionInfo(DWORD address)
{
    if (address - CurRegion < CurRegionSize)
        return;
    int index = RegsList->GetCount() - 1;
    while (index >= 0 && BaseOf(RegsList->GetItem(index)) > address)
        --index;
    const auto region = index >= 0 ? QueryRegion(hProcess.get(), BaseOf(RegsList->GetItem(index))) : std::nullopt;
    if (!region)
        return;

    CurRegion = reinterpret_cast<DWORD>(region->BaseAddress);
    CurRegionSize = region->RegionSize;
    auto& panels = StatusBar1->GetPanels();
    panels[0].SetText(Format("Текущая область: %08X", CurRegion));
    panels[1].SetText("Размер: " + FormatSize(CurRegionSize));
    panels[2].SetText("Защита: " + GetProtectStr(region->Protect));
}

void TViewMemForm::Search(DWORD startAddress)
{
    // What the search dialog has left uncovered would stay blank until the progress dialog appears.
    Update();
    TSearchThread search{hProcess.get(), reinterpret_cast<BYTE*>(startAddress), SearchDlg->Buf,
                         SearchDlg->GetIgnoreCase()};
    ProgressDlg->Execute();
    search.Stop();

    SearchAgainBtn->SetEnabled(search.Found);
    if (!search.Found)
        return ShowError("Указанные данные не найдены");
    LastFoundAddr = reinterpret_cast<DWORD>(search.lpFoundAddr);
    GoTo(LastFoundAddr, MemGrid->GetVisibleRowCount() / 2);
    // The copy of that page may be older than what was found on it.
    Reread();
}

void TViewMemForm::FormClose(TObject* /*sender*/, TCloseAction& action)
{
    action = caFree;
}

void TViewMemForm::MemGridDrawCell(TObject* /*sender*/, int col, int row, const TRect& rect, TGridDrawState /*state*/)
{
    MemGrid->GetCanvas().TextRect(rect, rect.Left + kTextIndent, rect.Top, CellText(col, row));
}

void TViewMemForm::MemGridSelectCell(TObject* /*sender*/, int col, int row, bool& /*allowed*/)
{
    ShowCellInfo(col, row);
}

void TViewMemForm::MemGridKeyDown(TObject* /*sender*/, WORD& key, TShiftState shift)
{
    if (key == VK_RETURN)
        EditBtnClick();
    else if (key == VK_F5)
        GotoBtnClick();
    else if (key == VK_F7 && shift.Contains(ssShift))
        SearchAgainBtn->Click();
    else if (key == VK_F7)
        SearchBtnClick();
}

void TViewMemForm::RegsListSelectItem(TObject* /*sender*/, TListItem* item, bool selected)
{
    if (selected)
        GoTo(BaseOf(*item));
}

void TViewMemForm::RegsListKeyDown(TObject* /*sender*/, WORD& key, TShiftState /*shift*/)
{
    if (key == VK_F5)
        RefreshList();
}

void TViewMemForm::EditBtnClick()
{
    if (EditMemDlg->Execute(hProcess.get(), ProcessId, CurrentAddress()))
        Reread();
}

void TViewMemForm::SearchBtnClick()
{
    if (SearchDlg->ShowModal() == mrOk)
        Search(CurrentAddress());
}

void TViewMemForm::SearchAgainBtnClick()
{
    const DWORD address = CurrentAddress();
    Search(address == LastFoundAddr ? address + 1 : address);
}

void TViewMemForm::GotoBtnClick()
{
    const auto answer = InputQuery("Переход на адрес", "Введите адрес:", Format("%08X", CurrentAddress()));
    if (!answer)
        return;
    DWORD address = 0;
    if (!HexStrToDWord(*answer, &address) || address >= VMSize)
        return ShowError("Адрес задан неверно");
    GoTo(address);
}
