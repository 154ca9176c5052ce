// Listing and ending processes. A function that fails leaves the reason as the last error.
#pragma once

#include "sysinfo/NativeRecords.h"
#include "sysinfo/Procs.h"
#include "sysinfo/SystemTable.h"

#include <windows.h>

// What says whose child a process is.
struct TRelative
{
    DWORD Pid = 0;
    DWORD ParentPid = 0;
    LONGLONG CreateTime = 0;

    // A process keeps the id of a parent that has ended, and the id may since have gone to a stranger.
    // The stranger gives itself away by being younger than its supposed child.
    bool IsChildOf(const TRelative& parent) const { return ParentPid == parent.Pid && CreateTime >= parent.CreateTime; }
};

// What SuspendThread and ResumeThread answer in place of a count.
constexpr auto kSuspendFailed = static_cast<DWORD>(-1);

// The record is valid only during the call.
using PFNENUMPROC = void (*)(const SYSTEM_PROCESSES* process, void* param);

// The records of every process and its threads from one query, and the time that they tell of.
class TProcessSnapshot
{
public:
    // Queries now, through the given entry point or the bound one. On failure the snapshot is empty and the failing
    // status is the last error.
    TProcessSnapshot() : TProcessSnapshot{_ZwQuerySystemInformation} {}
    explicit TProcessSnapshot(PFNQUERYSYSTEMINFO query);

    explicit operator bool() const { return static_cast<bool>(table_); }

    // The tick count when the answer came.
    DWORD Tick() const { return tick_; }

    // Reports every process in the system's order; none if the snapshot is empty.
    void ForEach(PFNENUMPROC callback, void* param) const;

private:
    TSystemTable table_;
    DWORD tick_;
};

// Reports every process of one snapshot in the system's order, or fails and reports none.
BOOL EnumProcessesNt(PFNENUMPROC callback, void* param);

BOOL KillProcess(DWORD pid);

// Ends every descendant before its parent, but the calling process last, or the rest would be spared. The result is
// that of ending `pid` itself.
BOOL KillProcessTree(DWORD pid);
