#include "windows/ModSearchDlg.h"

#include "sysinfo/Modules.h"
#include "sysinfo/Process.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Publish.h"
#include "windows/Messages.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kPidColumn = 2;

DWORD ProcessIdOf(const TListItem& row)
{
    return reinterpret_cast<DWORD>(row.Data);
}

void SearchProc(const char* moduleName, const char* imageName, DWORD pid, const char* imagePath, void* list)
{
    TListItem& row = static_cast<TListView*>(list)->Add(moduleName);
    row.AddSubItem(imageName);
    row.AddSubItem(IntToStr(pid));
    row.AddSubItem(imagePath);
    row.Data = reinterpret_cast<void*>(pid);
}

} // namespace

PUBLISH(TModSearchDlg, TForm, CHILD(ModName), CHILD(ModsList), CHILD(TerminateBtn), HANDLER(FormShow),
        HANDLER(SearchBtnClick), HANDLER(TerminateBtnClick), HANDLER(ModsListColumnClick), HANDLER(ModsListSelectItem))

TModSearchDlg::TModSearchDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("ModSearchDlg");
}

void TModSearchDlg::FormShow()
{
    ModsList->Clear();
    ModName->SetFocus();
}

void TModSearchDlg::SearchBtnClick()
{
    const HWND owner = GetHandle();
    ModsList->Clear();
    if (ExtractFileExt(ModName->GetText()).empty())
        ModName->SetText(ModName->GetText() + ".dll");
    processes_ = IdentifyProcesses();
    {
        const UpdateGuard update{*ModsList};
        if (!SearchForModule(ModName->GetText().c_str(), SearchProc, ModsList))
            return ShowGUIError(owner, "Ошибка в процессе поиска");
        SortRows();
    }
    if (ModsList->GetCount() == 0)
        ShowMessageBox("Указанный модуль не используется ни одним процессом", "Результаты поиска",
                       MB_OK | MB_ICONINFORMATION);
}

void TModSearchDlg::SortRows()
{
    sort_.Apply(*ModsList, sort_.LastCol == kPidColumn);
}

void TModSearchDlg::ModsListColumnClick(TObject* /*sender*/, TListColumn* column)
{
    sort_.Click(column->GetIndex());
    SortRows();
}

void TModSearchDlg::ModsListSelectItem()
{
    TerminateBtn->SetEnabled(ModsList->GetSelCount() > 0);
}

bool TModSearchDlg::KillFoundProcess(DWORD pid) const
{
    const auto found = std::ranges::find(processes_, pid, &TIdentity::Id);
    const UniqueHandle pinned = OpenSameProcess(found != processes_.end() ? *found : TIdentity{pid}, PROCESS_TERMINATE);
    return pinned && KillProcess(pid);
}

void TModSearchDlg::TerminateBtnClick()
{
    const HWND owner = GetHandle();
    std::vector<TListItem*> rows = ModsList->GetSelection();
    if (rows.empty() || !Confirm("Завершить выбранные процессы?"))
        return;

    // Once this program has ended itself it can end no other.
    std::stable_partition(rows.begin(), rows.end(),
                          [](const TListItem* row) { return ProcessIdOf(*row) != GetCurrentProcessId(); });
    // With wildcards one process can have many rows.
    std::set<DWORD> tried;
    std::set<DWORD> ended;
    for (const TListItem* row : rows) {
        const DWORD pid = ProcessIdOf(*row);
        if (!tried.insert(pid).second)
            continue;
        if (KillFoundProcess(pid))
            ended.insert(pid);
        else
            ShowGUIError(owner, "Невозможно завершить процесс");
    }
    ModsList->DeleteIf([&](const TListItem& row) { return row.GetSelected() && ended.contains(ProcessIdOf(row)); });
}
