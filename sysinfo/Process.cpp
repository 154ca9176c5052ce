#include "sysinfo/Process.h"

#include "sysinfo/Procs.h"
#include "sysinfo/SystemTable.h"
#include "toolkit/system/Handle.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ULONG kFirstSnapshotSize = 32 * 1024;
constexpr UINT kKilledExitCode = 0xFFFFFFFF;

struct TVictim : TRelative
{
    bool Visited = false;
};

void AddVictim(const SYSTEM_PROCESSES* process, void* victims)
{
    static_cast<std::vector<TVictim>*>(victims)->push_back(
        {{process->ProcessId, process->InheritedFromProcessId, process->CreateTime}});
}

// Children come before their parents.
void ListDescendants(TVictim& parent, std::vector<TVictim>& processes, std::vector<DWORD>& descendants)
{
    parent.Visited = true;
    for (TVictim& process : processes) {
        if (!process.Visited && process.IsChildOf(parent)) {
            ListDescendants(process, processes, descendants);
            descendants.push_back(process.Pid);
        }
    }
}

} // namespace

TProcessSnapshot::TProcessSnapshot(PFNQUERYSYSTEMINFO query)
    : table_{query, SystemProcessesAndThreadsInformation, kFirstSnapshotSize}, tick_{GetTickCount()}
{}

void TProcessSnapshot::ForEach(PFNENUMPROC callback, void* param) const
{
    for (const std::byte* next = table_ ? table_.Bytes().data() : nullptr; next != nullptr;) {
        const auto* process = reinterpret_cast<const SYSTEM_PROCESSES*>(next);
        callback(process, param);
        next = process->NextEntryDelta != 0 ? next + process->NextEntryDelta : nullptr;
    }
}

BOOL EnumProcessesNt(PFNENUMPROC callback, void* param)
{
    if (!callback)
        return FALSE;
    const TProcessSnapshot snapshot;
    if (!snapshot)
        return FALSE;
    snapshot.ForEach(callback, param);
    return TRUE;
}

BOOL KillProcess(DWORD pid)
{
    const UniqueHandle process{OpenProcess(PROCESS_TERMINATE, FALSE, pid)};
    return process && TerminateProcess(process.get(), kKilledExitCode);
}

BOOL KillProcessTree(DWORD pid)
{
    std::vector<TVictim> processes;
    if (!EnumProcessesNt(AddVictim, &processes))
        return FALSE;

    // Without the root's creation time its children cannot be told from those of an earlier holder of its id.
    const auto root = std::ranges::find(processes, pid, &TVictim::Pid);
    std::vector<DWORD> descendants;
    if (root != processes.end())
        ListDescendants(*root, processes, descendants);

    const bool holdsCaller = std::erase(descendants, GetCurrentProcessId()) != 0;
    std::ranges::for_each(descendants, KillProcess);
    const BOOL killed = KillProcess(pid);
    if (holdsCaller)
        KillProcess(GetCurrentProcessId());
    return killed;
}
