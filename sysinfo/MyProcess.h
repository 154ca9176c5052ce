// One process as the windows see it. What never changes (name, user, path) is read once, at
// construction; the rest is renewed by UpdateInfo, which the creator calls at once with the same record.
// Ids are reused, so a process is known by its id and its creation time together.
#pragma once

#include "sysinfo/Identity.h"
#include "sysinfo/NativeRecords.h"

#include <windows.h>

#include <vector>

// The processor time spent between two samples, in hundredths of a percent of one processor.
class TCpuMeter
{
public:
    static constexpr DWORD kMaxUse = 9999;

    TCpuMeter(const SYSTEM_PROCESSES& record, DWORD tickCount);

    DWORD Sample(const SYSTEM_PROCESSES& record, DWORD tickCount);

private:
    // Both wrap around, which does their differences no harm.
    DWORD OldTime;
    DWORD OldCPUTime;
};

class TMyProcess
{
public:
    // The tick count is the time that the record tells of. A record read ahead of its use must say so, or the time
    // in between would count as none, and the next sample would show too much processor use.
    explicit TMyProcess(const SYSTEM_PROCESSES* record, DWORD tickCount = GetTickCount());

    void UpdateInfo(const SYSTEM_PROCESSES* record, DWORD tickCount = GetTickCount());
    TIdentity Identity() const { return {pid, CreateStamp}; }
    DWORD CpuPercent() const { return CPUUse / 100; }

    BOOL Kill() const;
    BOOL SetPriority(DWORD priorityClass) const;

    DWORD pid;
    LONGLONG CreateStamp; // the creation time as the kernel gives it, for comparing
    DWORD ThreadCount = 0;
    DWORD CPUUse = 0;
    SYSTEMTIME CreateTime{}; // local
    LONGLONG UserTime = 0;
    LONGLONG KernelTime = 0;
    DWORD BasePriority = 0; // the priority class, or the native base priority if the process denies it
    DWORD ParentPid = 0;
    DWORD USERObjects = 0;
    DWORD GDIObjects = 0;
    DWORD HandleCount = 0;
    VM_COUNTERS VmCounters{};
    IO_COUNTERS IoCounters{};
    char ProcessName[MAX_PATH]{};
    char UserName[MAX_PATH]{};
    char ImagePath[MAX_PATH]{};
    std::vector<SYSTEM_THREADS> Threads;
    DWORD Flag = 0; // free for the owner's use

private:
    void UpdateFromHandle();

    TCpuMeter cpuMeter_;
};
