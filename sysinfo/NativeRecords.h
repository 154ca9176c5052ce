// The records in which the kernel lists processes and threads. The layout is the kernel's, so every
// offset that matters is asserted.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string_view>

using NTSTATUS = LONG;

constexpr NTSTATUS STATUS_SUCCESS = 0;
constexpr auto STATUS_INFO_LENGTH_MISMATCH = static_cast<NTSTATUS>(0xC0000004);
constexpr auto STATUS_PROCEDURE_NOT_FOUND = static_cast<NTSTATUS>(0xC000007A);

constexpr bool NtSucceeded(NTSTATUS status)
{
    return status >= 0;
}

enum SYSTEM_INFORMATION_CLASS : ULONG {
    SystemBasicInformation = 0,
    SystemPerformanceInformation = 2,
    SystemTimeOfDayInformation = 3,
    SystemProcessesAndThreadsInformation = 5,
    SystemGlobalFlag = 9,
    SystemHandleInformation = 16,
    SystemObjectInformation = 17,
    SystemCacheInformation = 21,
};

enum OBJECT_INFORMATION_CLASS : ULONG {
    ObjectBasicInformation = 0,
    ObjectNameInformation = 1,
    ObjectTypeInformation = 2,
};

enum PROCESSINFOCLASS : ULONG {
    ProcessBasicInformation = 0,
};

struct CLIENT_ID
{
    DWORD UniqueProcess;
    DWORD UniqueThread;
};

struct UNICODE_STRING
{
    USHORT Length; // in bytes, without a terminator; there need not be one
    USHORT MaximumLength;
    PWSTR Buffer;

    std::wstring_view View() const
    {
        return Buffer ? std::wstring_view{Buffer, Length / sizeof(WCHAR)} : std::wstring_view{};
    }
};

struct VM_COUNTERS
{
    ULONG PeakVirtualSize;
    ULONG VirtualSize;
    ULONG PageFaultCount;
    ULONG PeakWorkingSetSize;
    ULONG WorkingSetSize;
    ULONG QuotaPeakPagedPoolUsage;
    ULONG QuotaPagedPoolUsage;
    ULONG QuotaPeakNonPagedPoolUsage;
    ULONG QuotaNonPagedPoolUsage;
    ULONG PagefileUsage;
    ULONG PeakPagefileUsage;
};

// All times are in units of 100 ns: CreateTime is a system time, the others are durations.
struct SYSTEM_THREADS
{
    LONGLONG KernelTime;
    LONGLONG UserTime;
    LONGLONG CreateTime;
    ULONG WaitTime;
    PVOID StartAddress;
    CLIENT_ID ClientId;
    LONG Priority;
    LONG BasePriority;
    ULONG ContextSwitchCount;
    LONG State;
    LONG WaitReason;
};

static_assert(offsetof(SYSTEM_THREADS, ClientId) == 32);
static_assert(offsetof(SYSTEM_THREADS, WaitReason) == 56);
static_assert(sizeof(SYSTEM_THREADS) == 64);

// The thread records follow in the same buffer, so a copy of this record has none.
struct SYSTEM_PROCESSES
{
    ULONG NextEntryDelta; // bytes to the next record; 0 on the last
    ULONG ThreadCount;
    ULONG Reserved1[6];
    LONGLONG CreateTime;
    LONGLONG UserTime;
    LONGLONG KernelTime;
    UNICODE_STRING ProcessName; // empty for the idle process
    LONG BasePriority;
    ULONG ProcessId;
    ULONG InheritedFromProcessId;
    ULONG HandleCount;
    ULONG Reserved2[2];
    VM_COUNTERS VmCounters;
    IO_COUNTERS IoCounters;

    std::span<const SYSTEM_THREADS> Threads() const
    {
        return {reinterpret_cast<const SYSTEM_THREADS*>(this + 1), ThreadCount};
    }
};

static_assert(offsetof(SYSTEM_PROCESSES, CreateTime) == 32);
static_assert(offsetof(SYSTEM_PROCESSES, ProcessName) == 56);
static_assert(offsetof(SYSTEM_PROCESSES, ProcessId) == 68);
static_assert(offsetof(SYSTEM_PROCESSES, VmCounters) == 88);
static_assert(offsetof(SYSTEM_PROCESSES, IoCounters) == 136);
static_assert(sizeof(SYSTEM_PROCESSES) == 184);

using PSYSTEM_PROCESSES = const SYSTEM_PROCESSES*;
