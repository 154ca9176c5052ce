#include "windows/ChangeWorkingSetDlg.h"

#include "sysinfo/NumberText.h"
#include "sysinfo/Utils.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/core/Publish.h"
#include "windows/Messages.h"

namespace {

constexpr SIZE_T kMaxKilobytes = MAXDWORD / kKilobyte;

// The number style stops typing, but not every kind of pasting.
std::optional<SIZE_T> BytesIn(const TEdit& edit)
{
    DWORD kilobytes = 0;
    if (!DecStrToDWord(edit.GetText(), &kilobytes) || kilobytes > kMaxKilobytes)
        return std::nullopt;
    return kilobytes * kKilobyte;
}

} // namespace

PUBLISH(TChangeWorkingSetDlg, TForm, CHILD(Edit1), CHILD(Edit2), HANDLER(FormShow), HANDLER(OKBtnClick))

TChangeWorkingSetDlg::TChangeWorkingSetDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("ChangeWorkingSetDlg");
}

void TChangeWorkingSetDlg::FormShow()
{
    SetNumberStyle(Edit1->GetHandle());
    SetNumberStyle(Edit2->GetHandle());
    Edit1->SetText(IntToStr(MinSize / kKilobyte));
    Edit2->SetText(IntToStr(MaxSize / kKilobyte));
    Edit1->SetFocus();
    Edit1->SelectAll();
}

void TChangeWorkingSetDlg::OKBtnClick()
{
    if (Edit1->GetText().empty() || Edit2->GetText().empty())
        return ShowError("Необходимо ввести минимальный и максимальный размер");
    const std::optional<SIZE_T> minimum = BytesIn(*Edit1);
    const std::optional<SIZE_T> maximum = BytesIn(*Edit2);
    if (!minimum || !maximum)
        return ShowError(Format("Размер должен быть числом от 0 до %u Кб", kMaxKilobytes));
    MinSize = *minimum;
    MaxSize = *maximum;
    SetModalResult(mrOk);
}
