// The processes that the main window shows, and the matching of each new snapshot against them.
//
// A process is known by its id and its creation time together, so an id that has gone to another process makes a new
// row. A pass marks the rows that it meets; the others stand for processes that have ended, and stay until their
// views have let go of them.
#pragma once

#include "sysinfo/MyProcess.h"

#include <map>
#include <vector>

class TListItem;
class TTreeNode;

// It keeps its address for as long as it is in the table.
struct TProcessRow
{
    TProcessRow(const SYSTEM_PROCESSES* record, DWORD tickCount) : Process{record, tickCount} {}

    TMyProcess Process;
    // Where it is shown; null in a new row.
    TListItem* Item = nullptr;
    TTreeNode* Node = nullptr;
};

struct TProcessTotals
{
    void Add(const TMyProcess& process, bool selected);

    int NumProcess = 0;
    DWORD Threads = 0;
    DWORD Handles = 0;
    // Of the selected processes only.
    DWORD SelectedCpuPercent = 0;
    ULONGLONG SelectedCommit = 0;
};

class TProcessTable
{
public:
    void BeginPass();
    // Renews the record's row, or makes one; the tick count is that of the record's snapshot. Null if this pass has
    // met the process before.
    TProcessRow* Match(const SYSTEM_PROCESSES* record, DWORD tickCount);

    // The rows that this pass has met, in that order.
    const std::vector<TProcessRow*>& GetMatched() const { return matched_; }
    static bool IsMatched(const TMyProcess& process) { return process.Flag != 0; }

    // Destroys the process's row.
    void Remove(const TMyProcess& process);

private:
    std::map<TIdentity, TProcessRow> rows_;
    std::vector<TProcessRow*> matched_;
};
