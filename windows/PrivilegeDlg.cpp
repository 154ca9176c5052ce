#include "windows/PrivilegeDlg.h"

#include "toolkit/controls/CheckListBox.h"
#include "toolkit/core/Publish.h"

PUBLISH(TPrivilegeDlg, TForm, CHILD(PrivList), HANDLER(FormShow))

TPrivilegeDlg::TPrivilegeDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("PrivilegeDlg");
}

bool TPrivilegeDlg::Execute(std::span<TPrivilege> privileges)
{
    PrivList->Clear();
    for (const TPrivilege& privilege : privileges)
        PrivList->SetChecked(PrivList->GetItems().Add(privilege.Name), privilege.Enabled);
    if (ShowModal() != mrOk)
        return false;

    bool changed = false;
    for (int line = 0; line < std::ssize(privileges); ++line) {
        const bool checked = PrivList->GetChecked(line);
        changed |= std::exchange(privileges[line].Enabled, checked) != checked;
    }
    return changed;
}

void TPrivilegeDlg::FormShow()
{
    PrivList->SetItemIndex(0);
    SetActiveControl(PrivList);
}
