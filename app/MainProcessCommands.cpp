// The commands on the selected process.
//
// The timer ticks while a question, a dialog or a message is open, so by the time of the answer the selection may have
// changed, the process object may be gone and its id may be a stranger's. A command therefore works on a copy of the
// object, taken before it asks, and acts only while it holds a handle that is known to be of that very process.
#include "app/MainForm.h"
#include "sysinfo/DebugHelp.h"
#include "sysinfo/Identity.h"
#include "sysinfo/Process.h"
#include "sysinfo/Procs.h"
#include "sysinfo/Security.h"
#include "sysinfo/Snapshot.h"
#include "sysinfo/Utils.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/ModalScope.h"
#include "toolkit/controls/PageControl.h"
#include "windows/ChangeWorkingSetDlg.h"
#include "windows/Messages.h"
#include "windows/PrivilegeDlg.h"
#include "windows/SnapshotForm.h"
#include "windows/StartupInfoDlg.h"
#include "windows/VersionDlg.h"
#include "windows/ViewMemForm.h"

#include <algorithm>

namespace {

constexpr std::string_view kCannotOpen = "Невозможно открыть процесс";
constexpr auto kEmptyWorkingSet = static_cast<SIZE_T>(-1);

// False when the process is gone, denies the access, or the action fails; the reason is the last error.
bool WhileOpen(const TMyProcess& process, DWORD access, const std::function<BOOL()>& action)
{
    const UniqueHandle handle = OpenSameProcess(process.Identity(), access);
    return handle && action();
}

bool Kill(const TMyProcess& process)
{
    return WhileOpen(process, PROCESS_TERMINATE, [&] { return process.Kill(); });
}

// The program's own process goes last, or the others would be spared.
std::vector<TMyProcess> CopyProcesses(const TListView& list, const std::function<bool(const TListItem&)>& wanted)
{
    std::vector<TMyProcess> processes;
    for (int index = 0; index < list.GetCount(); ++index) {
        if (const TListItem& item = list.GetItem(index); wanted(item))
            processes.push_back(*static_cast<const TMyProcess*>(item.Data));
    }
    std::stable_partition(processes.begin(), processes.end(),
                          [](const TMyProcess& process) { return process.pid != GetCurrentProcessId(); });
    return processes;
}

bool LoadDebugHelpOrComplain()
{
    using enum DebugSys::TDebugHelpStatus;
    const DebugSys::TDebugHelpStatus status = DebugSys::LoadDebugHelp();
    if (status != Loaded) {
        ShowMessageBox(status == Missing ? "Невозможно загрузить библиотеку DBGHELP.DLL"
                                         : "Устаревшая версия библиотеки DBGHELP.DLL",
                       Application().GetTitle(), MB_OK | MB_ICONSTOP);
    }
    return status == Loaded;
}

} // namespace

std::optional<TMyProcess> TMainForm::CopySelectedProcess() const
{
    const TMyProcess* const process = GetProcess();
    return process != nullptr ? std::optional{*process} : std::nullopt;
}

void TMainForm::ReportUnless(bool succeeded, std::string_view failure) const
{
    if (!succeeded)
        ShowGUIError(WindowHandle(), failure);
}

void TMainForm::TerminateBtnClick()
{
    if (PageControl->GetActivePage() == ListTab && ProcessList->GetSelCount() > 1)
        return TerminateSelection();
    const auto process = CopySelectedProcess();
    if (process && Confirm(Format("Завершить процесс \"%s\"?", GetCaption())))
        ReportUnless(Kill(*process), "Невозможно завершить процесс");
}

void TMainForm::TerminateSelection()
{
    const auto processes = CopyProcesses(*ProcessList, &TListItem::GetSelected);
    if (!Confirm("Завершить выбранные процессы?"))
        return;
    for (const TMyProcess& process : processes) {
        const AnsiString failure = Format("Невозможно завершить процесс %s", process.ProcessName);
        ReportUnless(Kill(process), failure);
    }
}

void TMainForm::iKillProcessTreeClick()
{
    const auto process = CopySelectedProcess();
    if (process && Confirm(Format("Завершить дерево процессов, порожденное\n\"%s\"?", GetCaption()))) {
        ReportUnless(WhileOpen(*process, SYNCHRONIZE, [&] { return KillProcessTree(process->pid); }),
                     "Ошибка при завершении дерева процессов");
    }
}

void TMainForm::TerminateProcessTreeBtnClick()
{
    iKillProcessTreeClick();
}

void TMainForm::iKillSamePrcClick()
{
    if (GetProcess() == nullptr)
        return;
    const AnsiString name = GetCaption();
    const auto namesakes =
        CopyProcesses(*ProcessList, [&](const TListItem& item) { return SameText(item.GetCaption(), name); });
    if (Confirm(Format("Завершить все процессы с именем \"%s\"?", name)))
        std::ranges::for_each(namesakes, Kill);
}

void TMainForm::PriorityClick(TObject* sender)
{
    const auto process = CopySelectedProcess();
    if (!process)
        return;
    auto& item = static_cast<TMenuItem&>(*sender);
    item.SetChecked(true);
    ReportUnless(WhileOpen(*process, PROCESS_SET_INFORMATION, [&] { return process->SetPriority(item.Tag); }),
                 "Невозможно установить приоритет процесса");
}

void TMainForm::iSetPrivilegesClick()
{
    const auto process = CopySelectedProcess();
    if (!process)
        return;
    std::vector<TPrivilege> privileges;
    if (!WhileOpen(*process, PROCESS_QUERY_INFORMATION, [&] { return GetProcessPrivileges(process->pid, privileges); }))
        return ShowGUIError(WindowHandle(), "Невозможно получить привилегии процесса");
    if (!PrivilegeDlg->Execute(privileges))
        return;
    if (!WhileOpen(*process, PROCESS_QUERY_INFORMATION, [&] { return SetProcessPrivileges(process->pid, privileges); }))
        ShowGUIError(WindowHandle(), "Невозможно изменить привилегии процесса");
}

void TMainForm::iSecurityClick()
{
    if (const auto process = CopySelectedProcess()) {
        const auto edit = [&] {
            const TModalScope scope{WindowHandle()};
            return EditProcessSecurity(WindowHandle(), process->pid, process->ProcessName);
        };
        ReportUnless(WhileOpen(*process, PROCESS_ALL_ACCESS, edit),
                     "Невозможно получить/изменить параметры безопасности процесса");
    }
}

void TMainForm::iResetWorkingSetSizeClick()
{
    if (GetProcess() == nullptr)
        return;
    const UniqueHandle handle = OpenSameProcess(GetProcess()->Identity(), PROCESS_SET_QUOTA);
    if (!handle || !_SetProcessWorkingSetSize(handle.get(), kEmptyWorkingSet, kEmptyWorkingSet))
        ShowError("Невозможно обнулить Working Set Size процесса");
}

void TMainForm::iChangeWorkingSetClick()
{
    const auto process = CopySelectedProcess();
    if (!process)
        return;
    const UniqueHandle handle = OpenSameProcess(process->Identity(), PROCESS_QUERY_INFORMATION | PROCESS_SET_QUOTA);
    if (!handle)
        return ShowGUIError(WindowHandle(), kCannotOpen);

    TChangeWorkingSetDlg& dialog = *ChangeWorkingSetDlg;
    dialog.MinSize = dialog.MaxSize = 0;
    _GetProcessWorkingSetSize(handle.get(), &dialog.MinSize, &dialog.MaxSize);
    if (dialog.ShowModal() == mrOk) {
        const auto apply = [&] { return _SetProcessWorkingSetSize(handle.get(), dialog.MinSize, dialog.MaxSize); };
        ReportUnless(WhileOpen(*process, PROCESS_SET_QUOTA, apply), "Невозможно изменить Working Set Size процесса");
    }
}

void TMainForm::iVerInfoClick()
{
    if (const auto process = CopySelectedProcess())
        VersionDlg->ShowVersionInfo(process->ImagePath);
}

void TMainForm::iStartupInfoClick()
{
    const auto process = CopySelectedProcess();
    if (!process)
        return;
    // The idle process's id gives an empty dialog, where the former one might give a stranger's parameters.
    const UniqueHandle handle = OpenSameProcess(process->Identity(), PROCESS_QUERY_INFORMATION);
    StartupInfoDlg->ShowStartupInfo(handle ? process->pid : 0);
}

void TMainForm::iViewMemClick()
{
    if (const auto process = CopySelectedProcess())
        TViewMemForm::Open(*this, *process);
}

void TMainForm::iPropertiesClick()
{
    if (const auto process = CopySelectedProcess())
        ShowFileProperties(process->ImagePath);
}

void TMainForm::iSnapshotClick()
{
    const auto process = CopySelectedProcess();
    if (!process || !LoadDebugHelpOrComplain())
        return;
    // Reading the symbols can take many seconds, and the menu has left its picture on the window.
    Update();
    AnsiString report;
    const auto takeSnapshot = [&] { return GetSnapshotReport(process->pid, process->ImagePath, report); };
    if (!WhileOpen(*process, PROCESS_ALL_ACCESS, takeSnapshot))
        return ShowGUIError(WindowHandle(), kCannotOpen);
    SnapshotForm->ShowReport(Format("Снимок процесса %s", process->ProcessName), report);
}
