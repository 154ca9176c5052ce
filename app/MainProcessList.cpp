// The refresh pass, and the process list with its columns and its order.
//
// Items live as long as their processes and are only rewritten, so selection and scroll position survive a pass, and
// one in which nothing has changed repaints nothing.
#include "app/FirstSnapshot.h"
#include "app/MainForm.h"
#include "app/ShellIcons.h"
#include "sysinfo/Process.h"
#include "sysinfo/Token.h"
#include "toolkit/controls/ListView.h"
#include "windows/Columns.h"
#include "windows/ColumnsDlg.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kDefaultColumnWidth = 100;

bool HasEnded(const TListItem& item)
{
    return !TProcessTable::IsMatched(*static_cast<const TMyProcess*>(item.Data));
}

} // namespace

// What a pass has gathered so far.
struct TMainForm::ProcEnum
{
    TMainForm& Form;
    DWORD SnapshotTick;
    TProcessTotals Totals;
    bool OrderChanged = false;
    // The new rows, whose pictures the pass asks the shell for last.
    std::vector<TProcessRow*> Unpictured;
};

void TMainForm::RefreshProcesses()
{
    // The shell, or a handler that a pass sets off, may run a message loop, and the timer ticks in there too.
    if (refreshing_)
        return;
    const ValueGuard busy{refreshing_, true};
    const UpdateGuard update{*ProcessList};

    const TAccountNamePass accounts;
    // Those that a pass left for a window that then did not appear; their rows are only deleted further on.
    PictureRows();
    std::optional<TProcessSnapshot> snapshot = TakeFirstSnapshot();
    if (!snapshot)
        snapshot.emplace();
    ProcEnum pass{*this, snapshot->Tick()};
    processes_.BeginPass();
    if (!*snapshot)
        return;
    snapshot->ForEach(ProcessEnumProc, &pass);
    totals_ = pass.Totals;

    // The tree comes first: its nodes refer to the processes that go with the items.
    RefreshTree();
    ProcessList->DeleteIf(HasEnded);
    if (pass.OrderChanged)
        SortProcessList();
    // Nothing else in the pass needs them, and at start-up the shell may keep a question waiting while the thread that
    // reads ahead asks it: the rest of the pass is done by then. A window that is not on the screen yet may appear
    // meanwhile: nothing in it is painted before the message loop runs again, and the pictures come first.
    unpictured_.insert(unpictured_.end(), pass.Unpictured.begin(), pass.Unpictured.end());
    if (IsWindowVisible(GetHandle()))
        PictureRows();
}

void TMainForm::PictureRows()
{
    const UpdateGuard update{*ProcessList};
    for (TProcessRow* row : std::exchange(unpictured_, {}))
        row->Item->SetImageIndex(ShellImageIndex(row->Process.ImagePath));
}

void TMainForm::ProcessEnumProc(const SYSTEM_PROCESSES* record, void* pass)
{
    auto& [form, tick, totals, orderChanged, unpictured] = *static_cast<ProcEnum*>(pass);
    if (TProcessRow* row = form.processes_.Match(record, tick)) {
        if (row->Item == nullptr)
            unpictured.push_back(row);
        orderChanged |= form.AddProcessToList(*row);
        totals.Add(row->Process, row->Item->GetSelected());
    }
}

// Returns whether the row may now be out of order.
bool TMainForm::AddProcessToList(TProcessRow& row)
{
    bool outOfOrder = row.Item == nullptr;
    if (row.Item == nullptr) {
        row.Item = &ProcessList->Add();
        row.Item->Data = &row.Process;
        row.Item->SetImageIndex(-1);
    }

    int position = 0;
    for (const TListColumn& column : ProcessList->GetColumns()) {
        const bool changed = row.Item->SetText(position, FormatProcessData(&row.Process, column.Tag));
        outOfOrder |= changed && position == sort_.LastCol;
        ++position;
    }
    row.Item->SetSubItemCount(std::max(position - 1, 0));
    return outOfOrder;
}

void TMainForm::ProcessListDeletion(TObject* /*sender*/, TListItem* item)
{
    const auto* process = static_cast<const TMyProcess*>(std::exchange(item->Data, nullptr));
    std::erase_if(unpictured_, [process](const TProcessRow* row) { return &row->Process == process; });
    ProcessDeleted(process);
    processes_.Remove(*process);
}

void TMainForm::ProcessListColumnClick(TObject* /*sender*/, TListColumn* column)
{
    sort_.Click(column->GetIndex());
    SortProcessList();
}

void TMainForm::SortProcessList()
{
    // The sorted position stays when the columns change, so there may be none at it now.
    TCollectionOf<TListColumn>& shown = ProcessList->GetColumns();
    if (sort_.LastCol != TListSort::kUnsorted && sort_.LastCol < shown.GetCount())
        sort_.Apply(*ProcessList, IsNumberCol[shown[sort_.LastCol].Tag]);
}

void TMainForm::RefreshColumns()
{
    TCollectionOf<TListColumn>& shown = ProcessList->GetColumns();
    const UpdateGuard update{shown};
    shown.Clear();
    for (int id = 0; id < kProcessColumnCount; ++id) {
        if ((Columns & ColumnBit(id)) == 0)
            continue;
        TListColumn& column = shown.Add();
        column.SetCaption(ColInfo[id].DisplayName);
        column.SetWidth(kDefaultColumnWidth);
        column.Tag = id;
    }
}

void TMainForm::iSelColumnsClick()
{
    ColumnsDlg->Columns = Columns;
    if (ColumnsDlg->ShowModal() != mrOk || ColumnsDlg->Columns == Columns)
        return;
    Columns = ColumnsDlg->Columns;
    RefreshColumns();
    RefreshProcesses();
}

void TMainForm::iRefreshClick()
{
    RefreshProcesses();
}
