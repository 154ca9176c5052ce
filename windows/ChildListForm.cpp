#include "windows/ChildListForm.h"

#include "placement/FormStorage.h"
#include "sysinfo/MyProcess.h"
#include "sysinfo/Utils.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Publish.h"
#include "windows/SaveTableDlg.h"

PUBLISH(TChildListForm, TForm, FIELD(List), FIELD(UpArrow), CHILD(StayOnTopBtn), HANDLER(ListColumnClick),
        HANDLER(ListKeyDown), HANDLER(SaveBtnClick), HANDLER(RefreshBtnClick), HANDLER(StayOnTopBtnClick))

TChildListForm::TChildListForm(TComponent* owner) : TForm{owner}
{
    RegisterClasses<TFormStorage>();
}

void TChildListForm::SetProcess(const TMyProcess* process)
{
    Process = process;
    SetCaption(process != nullptr ? CaptionFor(*process) : "");
    ClearStatusBars();
    if (process != nullptr)
        RefreshList();
    else
        List->Clear();
}

void TChildListForm::ProcessDeleted(const TMyProcess* process)
{
    if (process == nullptr || process != Process)
        return;
    SetProcess(nullptr);
    ProcessEnded();
}

void TChildListForm::ClearStatusBars()
{
    for (TControl* control : GetControls()) {
        if (auto* const bar = dynamic_cast<TStatusBar*>(control)) {
            bar->SetSimpleText("");
            for (TStatusPanel& panel : bar->GetPanels())
                panel.SetText("");
        }
    }
}

void TChildListForm::Refill(const std::function<void()>& addRows)
{
    const UpdateGuard update{*List};
    List->Clear();
    List->SetEnabled(Process->pid != 0);
    // A list that has been disabled has lost the focus, and with it the keys.
    SetActiveControl(List);
    addRows();
    SortColumn();
}

void TChildListForm::SortColumn()
{
    const int arrow = sort_.OrderBy > 0 ? UpArrow : UpArrow + 1;
    for (TListColumn& column : List->GetColumns())
        column.SetImageIndex(column.GetIndex() == sort_.LastCol ? arrow : -1);
    sort_.Apply(*List, IsNumberColumn(sort_.LastCol));
}

void TChildListForm::ListColumnClick(TObject* /*sender*/, TListColumn* column)
{
    sort_.Click(column->GetIndex());
    SortColumn();
}

void TChildListForm::ListKeyDown(TObject* /*sender*/, WORD& key, TShiftState shift)
{
    if (key == VK_F5)
        RefreshList();
    else if (key == 'S' && shift.Contains(ssCtrl))
        SaveBtnClick();
}

void TChildListForm::SaveBtnClick()
{
    SaveTableDlg->Save(List);
}

void TChildListForm::RefreshBtnClick()
{
    RefreshList();
}

void TChildListForm::StayOnTopBtnClick()
{
    SetStayOnTop(GetHandle(), StayOnTopBtn->GetDown());
}
