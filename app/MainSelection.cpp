// The selected process: which commands it enables, and the list windows that follow it.
#include "app/MainForm.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/PageControl.h"
#include "toolkit/controls/TreeView.h"
#include "windows/FrmHandles.h"
#include "windows/MemForm.h"
#include "windows/ModsForm.h"
#include "windows/ThreadsForm.h"

namespace {

template <class TItem>
const TMyProcess* ProcessOf(const TItem* item)
{
    return item != nullptr ? static_cast<const TMyProcess*>(item->Data) : nullptr;
}

// The idle process is only an entry in the system's table: there is nothing to act on.
bool IsRealProcess(const TMyProcess* process)
{
    return process != nullptr && process->pid != 0;
}

void Bind(std::initializer_list<TChildListForm*> windows, const TMyProcess* process)
{
    for (TChildListForm* window : windows) {
        if (window->GetVisible())
            window->SetProcess(process);
    }
}

} // namespace

const TMyProcess* TMainForm::GetProcess() const
{
    if (PageControl->GetActivePage() == ListTab)
        return ProcessOf(ProcessList->GetSelected());
    return PageControl->GetActivePage() == TreeTab ? ProcessOf(ProcessTree->GetSelected()) : nullptr;
}

AnsiString TMainForm::GetCaption() const
{
    const TMyProcess* const process = GetProcess();
    return process != nullptr ? process->ProcessName : "";
}

void TMainForm::UpdateActions()
{
    const TMyProcess* const process = GetProcess();
    for (TMenuItem* item : {iModsList, iThreadsList, iMemInfo})
        item->SetEnabled(IsRealProcess(process));
    iHandles->SetEnabled(process != nullptr);
}

void TMainForm::ProcessDeleted(const TMyProcess* process)
{
    for (TChildListForm* window : std::initializer_list<TChildListForm*>{ModsForm, MemForm, ThreadsForm, FrmHandles})
        window->ProcessDeleted(process);
    // A command chosen now would hit whichever process is still selected.
    if (process == popupProcess_)
        EndMenu();
}

void TMainForm::RefreshThreadsWindow()
{
    if (ThreadsForm->GetVisible())
        ThreadsForm->RefreshList();
}

void TMainForm::ProcessListSelectItem(TObject* /*sender*/, TListItem* item, bool selected)
{
    TerminateBtn->SetEnabled(selected && IsRealProcess(ProcessOf(item)));
    if (selected)
        Bind({ModsForm, MemForm, ThreadsForm, FrmHandles}, ProcessOf(item));
}

void TMainForm::ProcessTreeChange(TObject* /*sender*/, TTreeNode* node)
{
    TerminateBtn2->SetEnabled(IsRealProcess(ProcessOf(node)));
    TerminateProcessTreeBtn->SetEnabled(IsRealProcess(ProcessOf(node)));
    if (node != nullptr)
        Bind({ModsForm, MemForm, ThreadsForm}, ProcessOf(node));
}

void TMainForm::ProcessListMouseDown(TObject* sender, TMouseButton button, TShiftState /*shift*/, int x, int y)
{
    // The list view has already selected the row under the mouse, or none on empty space, but not every version of it
    // has said so by now. The menu and its command must be for the row that the user sees selected.
    if (button == mbRight && sender == ProcessList) {
        if (TListItem* const row = ProcessList->GetItemAt(x, y); row == nullptr || !row->GetSelected())
            ProcessList->SetSelected(row);
    }
    const TMyProcess* const process = GetProcess();
    if (process == nullptr)
        Bind({ModsForm}, nullptr);
    if (button != mbRight || !IsRealProcess(process))
        return;
    const ValueGuard openFor{popupProcess_, process};
    ProcessPopup->Popup(static_cast<TControl*>(sender)->ClientToScreen({x, y}));
}

void TMainForm::ProcessTreeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)
{
    if (TTreeNode* const node = ProcessTree->GetNodeAt(x, y); node != nullptr && button == mbRight)
        ProcessTree->SetSelected(node);
    ProcessListMouseDown(sender, button, shift, x, y);
}

void TMainForm::ProcessTreeKeyDown(TObject* /*sender*/, WORD& key, TShiftState shift)
{
    // The pop-up menu offers its keys here too, and like the menu they are not for the idle process.
    if (TerminateBtn2->GetEnabled() && ProcessPopup->RunShortCut({key, shift}))
        key = 0;
}

void TMainForm::ProcessPopupPopup()
{
    const TMyProcess* const process = GetProcess();
    TerminateBtn->SetEnabled(IsRealProcess(process));
    if (process == nullptr)
        Bind({ModsForm, MemForm, ThreadsForm}, nullptr);
    for (TMenuItem* item : ProcessPopup->GetItems())
        item->SetEnabled(process != nullptr);
    for (TMenuItem* item : iPriority->GetItems())
        item->SetChecked(process != nullptr && process->BasePriority == static_cast<DWORD>(item->Tag));
}

void TMainForm::ShowListWindow(TChildListForm& window, TMenuItem& item) const
{
    window.OnClose = [&item](TObject* /*sender*/, TCloseAction& /*action*/) { item.SetChecked(false); };
    window.SetProcess(GetProcess());
    window.Show();
    item.SetChecked(true);
}

void TMainForm::ToggleListWindow(TChildListForm& window, TMenuItem& item) const
{
    if (!item.GetChecked())
        return ShowListWindow(window, item);
    item.SetChecked(false);
    window.Hide();
}

void TMainForm::iModsListClick()
{
    ToggleListWindow(*ModsForm, *iModsList);
}

void TMainForm::iThreadsListClick()
{
    ToggleListWindow(*ThreadsForm, *iThreadsList);
}

void TMainForm::iMemInfoClick()
{
    ToggleListWindow(*MemForm, *iMemInfo);
}

void TMainForm::iHandlesClick()
{
    ToggleListWindow(*FrmHandles, *iHandles);
}

void TMainForm::iModsList2Click()
{
    ShowListWindow(*ModsForm, *iModsList);
}

void TMainForm::iThreadsList2Click()
{
    ShowListWindow(*ThreadsForm, *iThreadsList);
}

void TMainForm::iMemInfo2Click()
{
    ShowListWindow(*MemForm, *iMemInfo);
}

void TMainForm::iHandleListClick()
{
    ShowListWindow(*FrmHandles, *iHandles);
}
