// Stand-ins for the kernel's answers to system information queries, for what Wine cannot be made to say. Each holds
// for as long as it lives, and can be changed between two queries.
#pragma once

#include "sysinfo/NativeRecords.h"
#include "tests/support/ScriptedCall.h" // IWYU pragma: export

#include <windows.h>

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

constexpr auto kStatusDenied = static_cast<NTSTATUS>(0xC0000022);

// Answers _NtQuerySystemInformation for the classes that it was told about; the others stay real.
class TScriptedSystemInfo
{
public:
    TScriptedSystemInfo();

    void AnswerBytes(SYSTEM_INFORMATION_CLASS infoClass, std::span<const std::byte> bytes);
    void Fail(SYSTEM_INFORMATION_CLASS infoClass, NTSTATUS status = kStatusDenied);

    template <class TRecord>
    void Answer(SYSTEM_INFORMATION_CLASS infoClass, const TRecord& record)
    {
        AnswerBytes(infoClass, std::as_bytes(std::span{&record, 1}));
    }

private:
    struct TAnswer
    {
        NTSTATUS Status = STATUS_SUCCESS;
        std::vector<std::byte> Bytes;
    };

    NTSTATUS Query(SYSTEM_INFORMATION_CLASS infoClass, void* buffer, ULONG size, ULONG* needed) const;

    std::map<SYSTEM_INFORMATION_CLASS, TAnswer> answers_;
    TScriptedCall<_NtQuerySystemInformation> call_;
};

struct TScriptedProcess
{
    std::wstring Name;
    SYSTEM_PROCESSES Record{}; // the link, the name and the thread count are filled in at each query
    std::vector<SYSTEM_THREADS> Threads;
};

// The process table that EnumProcessesNt sees. It starts empty, and must not be so when it is queried.
class TScriptedProcesses
{
public:
    // No real process has an id from here up, so that nothing real is opened or ended by mistake.
    static constexpr DWORD kFirstPid = 1'000'000;

    TScriptedProcesses();

    // With one thread, and younger than all before it: to reuse an id, remove it and add it again.
    TScriptedProcess& Add(DWORD pid, std::wstring name, DWORD parentPid = 0);
    // "p0.exe" with the id kFirstPid, "p1.exe" with the next multiple of four, and so on.
    void AddMany(int count);
    void Remove(DWORD pid);
    TScriptedProcess& Get(DWORD pid);

    std::vector<TScriptedProcess> Processes;
    NTSTATUS Status = STATUS_SUCCESS; // any other fails the query
    std::vector<ULONG> OfferedSizes;  // of the buffer at each query so far

private:
    NTSTATUS Query(SYSTEM_INFORMATION_CLASS infoClass, void* buffer, ULONG size, ULONG* needed);

    int added_ = 0;
    int addedMany_ = 0;
    TScriptedCall<_ZwQuerySystemInformation> call_;
};
