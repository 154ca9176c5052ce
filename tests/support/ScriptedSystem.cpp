#include "tests/support/ScriptedSystem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr LONGLONG kSecond = 10'000'000;
constexpr LONGLONG kBootTime = 127'173'888'000'000'000; // the start of 2004
constexpr LONG kNormalPriority = 8;
constexpr DWORD kIdStep = 4;

bool Fits(std::size_t answerSize, ULONG size, ULONG* needed)
{
    if (needed)
        *needed = answerSize;
    return answerSize <= size;
}

std::size_t SizeOf(const TScriptedProcess& process)
{
    constexpr std::size_t kAlignment = alignof(SYSTEM_PROCESSES);
    const std::size_t size = sizeof(SYSTEM_PROCESSES) + process.Threads.size() * sizeof(SYSTEM_THREADS) +
                             process.Name.size() * sizeof(WCHAR);
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// The name gets no terminator: a reader must go by its length.
void Write(const TScriptedProcess& process, SYSTEM_PROCESSES& record)
{
    auto* const threads = reinterpret_cast<SYSTEM_THREADS*>(&record + 1);
    auto* const name = reinterpret_cast<WCHAR*>(std::ranges::copy(process.Threads, threads).out);
    std::ranges::copy(process.Name, name);
    const auto nameSize = static_cast<USHORT>(process.Name.size() * sizeof(WCHAR));

    record = process.Record;
    record.NextEntryDelta = SizeOf(process);
    record.ThreadCount = process.Threads.size();
    record.ProcessName = {nameSize, nameSize, nameSize > 0 ? name : nullptr};
}

DWORD PidOf(const TScriptedProcess& process)
{
    return process.Record.ProcessId;
}

} // namespace

TScriptedSystemInfo::TScriptedSystemInfo() : call_{std::bind_front(&TScriptedSystemInfo::Query, this)} {}

void TScriptedSystemInfo::AnswerBytes(SYSTEM_INFORMATION_CLASS infoClass, std::span<const std::byte> bytes)
{
    answers_[infoClass] = {.Bytes{bytes.begin(), bytes.end()}};
}

void TScriptedSystemInfo::Fail(SYSTEM_INFORMATION_CLASS infoClass, NTSTATUS status)
{
    answers_[infoClass] = {.Status = status};
}

NTSTATUS TScriptedSystemInfo::Query(SYSTEM_INFORMATION_CLASS infoClass, void* buffer, ULONG size, ULONG* needed) const
{
    const auto found = answers_.find(infoClass);
    if (found == answers_.end())
        return call_.PassOn(infoClass, buffer, size, needed);

    const TAnswer& answer = found->second;
    if (!Fits(answer.Bytes.size(), size, needed))
        return STATUS_INFO_LENGTH_MISMATCH;
    std::ranges::copy(answer.Bytes, static_cast<std::byte*>(buffer));
    return answer.Status;
}

TScriptedProcesses::TScriptedProcesses() : call_{std::bind_front(&TScriptedProcesses::Query, this)} {}

TScriptedProcess& TScriptedProcesses::Add(DWORD pid, std::wstring name, DWORD parentPid)
{
    const LONGLONG now = kBootTime + ++added_ * kSecond;
    const SYSTEM_PROCESSES record{
        .CreateTime = now, .BasePriority = kNormalPriority, .ProcessId = pid, .InheritedFromProcessId = parentPid};
    const SYSTEM_THREADS thread{.CreateTime = now,
                                .ClientId = {pid, pid + kFirstPid},
                                .Priority = kNormalPriority,
                                .BasePriority = kNormalPriority};
    return Processes.emplace_back(TScriptedProcess{std::move(name), record, {thread}});
}

void TScriptedProcesses::AddMany(int count)
{
    for (; count > 0; --count, ++addedMany_)
        Add(kFirstPid + addedMany_ * kIdStep, L"p" + std::to_wstring(addedMany_) + L".exe");
}

void TScriptedProcesses::Remove(DWORD pid)
{
    std::erase_if(Processes, [pid](const TScriptedProcess& process) { return PidOf(process) == pid; });
}

TScriptedProcess& TScriptedProcesses::Get(DWORD pid)
{
    const auto found = std::ranges::find(Processes, pid, PidOf);
    if (found == Processes.end())
        throw std::out_of_range{"No scripted process has this id"};
    return *found;
}

NTSTATUS TScriptedProcesses::Query(SYSTEM_INFORMATION_CLASS infoClass, void* buffer, ULONG size, ULONG* needed)
{
    if (infoClass != SystemProcessesAndThreadsInformation)
        return call_.PassOn(infoClass, buffer, size, needed);

    OfferedSizes.push_back(size);
    if (Status != STATUS_SUCCESS)
        return Status;
    if (Processes.empty())
        throw std::logic_error{"A process table is never empty"};

    std::size_t total = 0;
    for (const TScriptedProcess& process : Processes)
        total += SizeOf(process);
    if (!Fits(total, size, needed))
        return STATUS_INFO_LENGTH_MISMATCH;

    auto* next = static_cast<std::byte*>(buffer);
    for (const TScriptedProcess& process : Processes) {
        auto& record = *reinterpret_cast<SYSTEM_PROCESSES*>(next);
        Write(process, record);
        next += record.NextEntryDelta;
        if (&process == &Processes.back())
            record.NextEntryDelta = 0;
    }
    return STATUS_SUCCESS;
}
