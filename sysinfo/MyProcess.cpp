#include "sysinfo/MyProcess.h"

#include "sysinfo/Modules.h"
#include "sysinfo/Process.h"
#include "sysinfo/Procs.h"
#include "sysinfo/Token.h"
#include "sysinfo/Utils.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

DWORD CpuTimeOf(const SYSTEM_PROCESSES& record)
{
    return static_cast<DWORD>(record.UserTime) + static_cast<DWORD>(record.KernelTime);
}

} // namespace

TCpuMeter::TCpuMeter(const SYSTEM_PROCESSES& record, DWORD tickCount)
    : OldTime{tickCount}, OldCPUTime{CpuTimeOf(record)}
{}

DWORD TCpuMeter::Sample(const SYSTEM_PROCESSES& record, DWORD tickCount)
{
    const DWORD cpuTime = CpuTimeOf(record);
    const DWORD spent = cpuTime - std::exchange(OldCPUTime, cpuTime);
    const DWORD milliseconds = tickCount - std::exchange(OldTime, tickCount);
    // A millisecond has 10,000 units of processor time, so the quotient needs no scaling.
    return milliseconds == 0 ? 0 : std::min(spent / milliseconds, kMaxUse);
}

TMyProcess::TMyProcess(const SYSTEM_PROCESSES* record, DWORD tickCount)
    : pid{record->ProcessId}, CreateStamp{record->CreateTime}, cpuMeter_{*record, tickCount}
{
    if (IsWinNT()) {
        GetProcessUserName(Identity(), UserName);
        GetProcessModulePath(Identity(), ImagePath);
    }
    const AnsiString name = WideToAnsi(record->ProcessName.View());
    CopyText(ProcessName, name.empty() ? "System Idle Process" : name);
}

void TMyProcess::UpdateInfo(const SYSTEM_PROCESSES* record, DWORD tickCount)
{
    ThreadCount = record->ThreadCount;
    UserTime = record->UserTime;
    KernelTime = record->KernelTime;
    BasePriority = static_cast<DWORD>(record->BasePriority);
    ParentPid = record->InheritedFromProcessId;
    HandleCount = record->HandleCount;
    VmCounters = record->VmCounters;
    IoCounters = record->IoCounters;
    CPUUse = cpuMeter_.Sample(*record, tickCount);
    CreateTime = ToLocalTime(std::bit_cast<FILETIME>(record->CreateTime));
    Threads.assign(record->Threads().begin(), record->Threads().end());
    UpdateFromHandle();
}

void TMyProcess::UpdateFromHandle()
{
    const UniqueHandle process{OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid)};
    if (!process)
        return;

    BasePriority = GetPriorityClass(process.get());
    // Bound once: each pass comes here for every process, and finding a module waits for any thread that loads one.
    static const auto getGuiResources = [] {
        decltype(&GetGuiResources) bound = nullptr;
        BindEntryPoint(bound, GetModuleHandleA("User32.dll"), "GetGuiResources");
        return bound;
    }();
    if (getGuiResources != nullptr) {
        USERObjects = getGuiResources(process.get(), GR_USEROBJECTS);
        GDIObjects = getGuiResources(process.get(), GR_GDIOBJECTS);
    }
}

BOOL TMyProcess::Kill() const
{
    return KillProcess(pid);
}

BOOL TMyProcess::SetPriority(DWORD priorityClass) const
{
    const UniqueHandle process{OpenProcess(PROCESS_SET_INFORMATION, FALSE, pid)};
    return process && SetPriorityClass(process.get(), priorityClass);
}
