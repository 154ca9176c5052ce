#include "app/ProcessTable.h"

void TProcessTotals::Add(const TMyProcess& process, bool selected)
{
    ++NumProcess;
    Threads += process.ThreadCount;
    Handles += process.HandleCount;
    if (!selected)
        return;
    // The idle process's time is the very time that nobody used.
    if (process.pid != 0)
        SelectedCpuPercent += process.CpuPercent();
    SelectedCommit += process.VmCounters.PagefileUsage;
}

void TProcessTable::BeginPass()
{
    for (TProcessRow* row : matched_)
        row->Process.Flag = 0;
    matched_.clear();
}

TProcessRow* TProcessTable::Match(const SYSTEM_PROCESSES* record, DWORD tickCount)
{
    TProcessRow& row = rows_.try_emplace({record->ProcessId, record->CreateTime}, record, tickCount).first->second;
    if (IsMatched(row.Process))
        return nullptr;
    row.Process.UpdateInfo(record, tickCount);
    matched_.push_back(&row);
    row.Process.Flag = 1;
    return &row;
}

void TProcessTable::Remove(const TMyProcess& process)
{
    if (IsMatched(process))
        std::erase_if(matched_, [&](const TProcessRow* row) { return &row->Process == &process; });
    rows_.erase(process.Identity());
}
