// The columns of the process list and of the threads list: their names, their texts and how they sort.
#pragma once

#include "sysinfo/MyProcess.h"
#include "toolkit/core/Strings.h"

// A column's id is also its bit in a mask of shown columns.
enum TProcessColumn {
    colImageName,
    colPid,
    colCpu,
    colCpuTime,
    colCreationTime,
    colMemUsage,
    colVmSize,
    colPriority,
    colThreads,
    colUserObjects,
    colGdiObjects,
    colHandles,
    colIoReadBytes,
    colIoWriteBytes,
    colUserName,
    colImagePath,
};

enum TThreadColumn {
    tcolId,
    tcolKernelTime,
    tcolUserTime,
    tcolCreationTime,
    tcolWaitTime,
    tcolStartAddress,
    tcolPriority,
    tcolBasePriority,
    tcolContextSwitches,
    tcolState,
    tcolWaitReason,
};

constexpr int kProcessColumnCount = colImagePath + 1;
constexpr int kThreadColumnCount = tcolWaitReason + 1;

constexpr DWORD ColumnBit(int column)
{
    return DWORD{1} << column;
}

struct ColumnInfo
{
    const char* FullName;    // in the columns dialog
    const char* DisplayName; // over the column
};

extern const ColumnInfo ColInfo[kProcessColumnCount];
// The flag for MyCompareStr. CPU times have it too, because their hours can run to any number of digits.
extern const bool IsNumberCol[kProcessColumnCount];
extern const bool IsNumberThreadCol[kThreadColumnCount];

// Both give the empty text for a column that doesn't exist.
AnsiString FormatProcessData(const TMyProcess* process, int column);
AnsiString FormatThreadData(const SYSTEM_THREADS* thread, int column);
