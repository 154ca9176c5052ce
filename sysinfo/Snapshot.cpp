#include "sysinfo/Snapshot.h"

#include "sysinfo/CallStack.h"
#include "sysinfo/DebugHelp.h"
#include "sysinfo/Process.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Guards.h"
#include "toolkit/system/Handle.h"

#include <tlhelp32.h>

#include <vector>

namespace {

// The buffer for the stacks of one thread is doubled until they fit, but only so far: large structures that hold
// large structures could fill any.
constexpr std::size_t kFirstStacksSize = 0x10000;
constexpr std::size_t kMaxStacksSize = 0x400000;
constexpr std::size_t kClosingRuleLength = 96;

std::vector<DWORD> ThreadsOf(DWORD pid)
{
    std::vector<DWORD> threads;
    const UniqueHandle snapshot = AdoptFileHandle(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, pid));
    THREADENTRY32 entry{.dwSize = sizeof entry};
    for (bool more = snapshot && Thread32First(snapshot.get(), &entry); more;
         more = Thread32Next(snapshot.get(), &entry))
        if (entry.th32OwnerProcessID == pid)
            threads.push_back(entry.th32ThreadID);
    return threads;
}

TTextCursor WriteStacks(TTextCursor text, DWORD pid, HANDLE process, HANDLE thread, CONTEXT context)
{
    text = DebugSys::WriteMiniCallStack(text, context.Ebp, pid, process) << kLineBreak;
    return DebugSys::WriteCallStackDetails(text, pid, process, thread, &context, true) << kLineBreak;
}

AnsiString DescribeThread(DWORD tid, DWORD pid, HANDLE process)
{
    const UniqueHandle thread{OpenThread(THREAD_ALL_ACCESS, FALSE, tid)};
    if (!thread || SuspendThread(thread.get()) == kSuspendFailed)
        return {};
    const ScopeExit resume{[&] { ResumeThread(thread.get()); }};
    CONTEXT context{.ContextFlags = CONTEXT_FULL};
    if (!GetThreadContext(thread.get(), &context))
        return {};

    std::vector<char> stacks(kFirstStacksSize);
    while (WriteStacks(TTextCursor{stacks}, pid, process, thread.get(), context).IsFull() &&
           stacks.size() < kMaxStacksSize)
        stacks.resize(stacks.size() * 2);
    return Format("===================================Thread ID=0x%p(%i)===================================\r\n\r\n"
                  "%s%s\r\n\r\n",
                  tid, tid, stacks.data(), AnsiString(kClosingRuleLength, '='));
}

} // namespace

bool GetSnapshotReport(DWORD pid, std::string_view imagePath, AnsiString& report)
{
    report.clear();
    const UniqueHandle process{OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid)};
    if (!process)
        return false;
    const DebugSys::TSymbolSession symbols{process.get(), ExtractFilePath(imagePath).c_str()};

    for (const DWORD tid : ThreadsOf(pid))
        if (tid != GetCurrentThreadId())
            report += DescribeThread(tid, pid, process.get());
    return true;
}
