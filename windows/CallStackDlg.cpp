#include "windows/CallStackDlg.h"

#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/core/Publish.h"

PUBLISH(TCallStackDlg, TForm, CHILD(IP), CHILD(CallStack))

TCallStackDlg::TCallStackDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("CallStackDlg");
}

void TCallStackDlg::Execute(const TStrings& lines, DWORD instructionPointer)
{
    IP->SetCaption(Format("IP = 0x%p", instructionPointer));
    CallStack->GetItems().Assign(lines);
    CallStack->SetItemIndex(-1);
    CallStack->SetFocus();
    ShowModal();
}
