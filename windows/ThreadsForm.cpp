#include "windows/ThreadsForm.h"

#include "sysinfo/CallStack.h"
#include "sysinfo/Process.h"
#include "sysinfo/Security.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/ModalScope.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/core/Publish.h"
#include "toolkit/core/StringList.h"
#include "windows/CallStackDlg.h"
#include "windows/Columns.h"
#include "windows/Messages.h"

namespace {

constexpr const char* kCannotOpen = "Невозможно открыть поток #%lu";
// Ends a chain of frames that loops.
constexpr std::size_t kMaxFrames = 1024;

struct TRawStack
{
    DWORD InstructionPointer;
    std::vector<DWORD> ReturnAddresses;
};

DWORD ThreadIdOf(const TListItem& row)
{
    return reinterpret_cast<DWORD>(row.Data);
}

void AddThreadToList(TListItem& row, const SYSTEM_THREADS& thread)
{
    row.Data = reinterpret_cast<void*>(thread.ClientId.UniqueThread);
    for (int column = 0; column < kThreadColumnCount; ++column)
        row.SetText(column, FormatThreadData(&thread, column));
}

// Fails for the caller's own thread: nobody would be left to resume it.
bool Suspend(HANDLE thread, DWORD id)
{
    if (id != GetCurrentThreadId())
        return SuspendThread(thread) != kSuspendFailed;
    SetLastError(ERROR_POSSIBLE_DEADLOCK);
    return false;
}

bool Resume(HANDLE thread, DWORD /*id*/)
{
    return ResumeThread(thread) != kSuspendFailed;
}

bool Terminate(HANDLE thread, DWORD /*id*/)
{
    return TerminateThread(thread, 0);
}

// The thread stands still for no longer than this takes.
std::optional<TRawStack> ReadStack(DWORD pid, const TIdentity& identity)
{
    const UniqueHandle process{OpenProcess(PROCESS_VM_READ, FALSE, pid)};
    const UniqueHandle thread = OpenSameThread(identity, THREAD_GET_CONTEXT | THREAD_SUSPEND_RESUME);
    if (!process || !thread)
        return std::nullopt;

    const bool suspended = Suspend(thread.get(), identity.Id);
    const ScopeExit resume{[&] {
        if (suspended)
            ResumeThread(thread.get());
    }};
    CONTEXT context{.ContextFlags = CONTEXT_FULL};
    if (!GetThreadContext(thread.get(), &context))
        return std::nullopt;
    return TRawStack{context.Eip, DebugSys::ReadReturnAddresses(process.get(), context.Ebp, kMaxFrames)};
}

} // namespace

PUBLISH(TThreadsForm, TChildListForm, CHILD(ThreadsList), CHILD(StatusBar), CHILD(TerminateBtn), CHILD(ThreadPopup),
        CHILD(iTerminate), CHILD(iCallStack), HANDLER(ThreadsListSelectItem), HANDLER(ThreadsListKeyDown),
        HANDLER(ThreadsListMouseDown), HANDLER(TerminateBtnClick), HANDLER(iTerminateClick), HANDLER(SuspendBtnClick),
        HANDLER(ResumeBtnClick), HANDLER(SetPriority), HANDLER(iSecurityClick), HANDLER(iCallStackClick))

TThreadsForm::TThreadsForm(TComponent* owner) : TChildListForm{owner}
{
    LoadForm("ThreadsForm");
}

void TThreadsForm::SetProcess(const TMyProcess* process)
{
    const UpdateGuard update{*ThreadsList};
    TChildListForm::SetProcess(process);
    SortColumn();
}

void TThreadsForm::RefreshList()
{
    if (Process == nullptr)
        return;
    if (!UniqueHandle{OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, Process->pid)}) {
        ThreadsList->Clear();
        return ProcessEnded();
    }
    MergeThreads();
    StatusBar->SetSimpleText(Format("Всего потоков: %lu", Process->ThreadCount));
}

AnsiString TThreadsForm::CaptionFor(const TMyProcess& process) const
{
    return Format("Потоки процесса \"%s\" PID=%lu (0x%p)", process.ProcessName, process.pid, process.pid);
}

bool TThreadsForm::IsNumberColumn(int column) const
{
    return IsNumberThreadCol[column];
}

void TThreadsForm::ProcessEnded()
{
    if (GetVisible())
        Close();
}

// A new thread with the id of one that has ended does not inherit its row, and so not its selection either.
void TThreadsForm::MergeThreads()
{
    std::map<DWORD, LONGLONG> stamps;
    for (const SYSTEM_THREADS& thread : Process->Threads)
        stamps[thread.ClientId.UniqueThread] = thread.CreateTime;

    const UpdateGuard update{*ThreadsList};
    ThreadsList->DeleteIf([&](const TListItem& row) {
        const auto stamp = stamps.find(ThreadIdOf(row));
        return stamp == stamps.end() || stamp->second != ThreadOf(row).CreateStamp;
    });
    createStamps_ = std::move(stamps);

    std::map<DWORD, TListItem*> rows;
    for (int index = 0; index < ThreadsList->GetCount(); ++index)
        rows[ThreadIdOf(ThreadsList->GetItem(index))] = &ThreadsList->GetItem(index);
    for (const SYSTEM_THREADS& thread : Process->Threads) {
        TListItem* const row = rows[thread.ClientId.UniqueThread];
        AddThreadToList(row != nullptr ? *row : ThreadsList->Add(), thread);
    }
}

TIdentity TThreadsForm::ThreadOf(const TListItem& row) const
{
    return {ThreadIdOf(row), createStamps_.at(ThreadIdOf(row))};
}

std::vector<TIdentity> TThreadsForm::SelectedThreads() const
{
    std::vector<TIdentity> threads;
    for (const TListItem* row : ThreadsList->GetSelection())
        threads.push_back(ThreadOf(*row));
    return threads;
}

void TThreadsForm::ActOn(const std::vector<TIdentity>& threads, const TThreadAction& action)
{
    const HWND owner = GetHandle();
    for (const TIdentity& identity : threads) {
        const UniqueHandle thread = OpenSameThread(identity, action.Access);
        if (!thread || !action.Apply(thread.get(), identity.Id))
            return ShowGUIError(owner, Format(thread ? action.Failure : action.OpenFailure, identity.Id));
    }
}

void TThreadsForm::ThreadsListSelectItem()
{
    const bool selected = ThreadsList->GetSelCount() > 0;
    TerminateBtn->SetEnabled(selected);
    iTerminate->SetEnabled(selected);
    iCallStack->SetEnabled(selected);
}

void TThreadsForm::ThreadsListKeyDown(TObject* sender, WORD& key, TShiftState shift)
{
    if (key == 'A' && shift.Contains(ssCtrl))
        ThreadsList->SelectAll();
    else if (key == VK_DELETE)
        TerminateBtn->Click();
    else
        ListKeyDown(sender, key, shift);
}

void TThreadsForm::ThreadsListMouseDown(TObject* /*sender*/, TMouseButton button, TShiftState /*shift*/, int x, int y)
{
    if (button == mbRight && ThreadsList->GetItemAt(x, y) != nullptr)
        ThreadPopup->Popup(ThreadsList->ClientToScreen({x, y}));
}

void TThreadsForm::TerminateBtnClick()
{
    const std::vector<TIdentity> threads = SelectedThreads();
    if (threads.empty())
        return;
    if (ThreadsList->GetCount() == 1)
        return ShowError("Невозможно завершить последний поток в процессе");
    if (ThreadsList->GetCount() == std::ssize(threads))
        return ShowError("Невозможно завершить все потоки в процессе");
    if (Confirm("Завершить выделенные потоки?"))
        ActOn(threads, {THREAD_TERMINATE, Terminate, "Невозможно завершить поток #%lu"});
}

void TThreadsForm::SuspendBtnClick()
{
    ActOn(SelectedThreads(),
          {THREAD_SUSPEND_RESUME, Suspend, "Невозможно приостановить выполнение потока #%lu", kCannotOpen});
}

void TThreadsForm::ResumeBtnClick()
{
    ActOn(SelectedThreads(),
          {THREAD_SUSPEND_RESUME, Resume, "Невозможно возобновить выполнение потока #%lu", kCannotOpen});
}

void TThreadsForm::SetPriority(TObject* sender)
{
    const int priority = static_cast<TMenuItem*>(sender)->Tag;
    const auto apply = [priority](HANDLE thread, DWORD /*id*/) { return SetThreadPriority(thread, priority); };
    ActOn(SelectedThreads(), {THREAD_SET_INFORMATION, apply, "Невозможно изменить приоритет потока #%lu"});
}

void TThreadsForm::iSecurityClick()
{
    const TListItem* const row = ThreadsList->GetSelected();
    if (row == nullptr)
        return;
    const auto edit = [this](HANDLE /*thread*/, DWORD id) {
        const TModalScope scope{GetHandle()};
        return EditThreadSecurity(GetHandle(), id);
    };
    ActOn({ThreadOf(*row)}, {THREAD_ALL_ACCESS, edit, "Невозможно получить/изменить параметры безопасности потока"});
}

void TThreadsForm::iCallStackClick()
{
    const TListItem* const row = ThreadsList->GetSelected();
    const auto stack = row != nullptr ? ReadStack(Process->pid, ThreadOf(*row)) : std::nullopt;
    if (!stack)
        return;
    TStringList lines;
    for (const DWORD address : stack->ReturnAddresses)
        lines.Add(Format("0x%p", address));
    CallStackDlg->Execute(lines, stack->InstructionPointer);
}
