// Search for a byte pattern in the committed memory of another process, page by page. It keeps no
// state outside the call, so it can run on a worker thread.
#pragma once

#include <windows.h>

#include <atomic>

// Called after every page, on the searching thread: keep it cheap.
using PFNSEARCH = void (*)(BYTE* start, BYTE* reached, void* param);

// Finds the first occurrence at or after `start` and writes its address to `found`. An occurrence may
// span adjacent regions, but not memory that cannot be read. FALSE when there is none, when the pattern
// is empty, and once another thread has raised `stop`.
// To ignore case, it turns the caller's pattern to upper case in place. `progress` may be null.
BOOL ProcessSearchData(HANDLE process, BYTE* start, BYTE* pattern, DWORD patternSize, BYTE** found, bool ignoreCase,
                       PFNSEARCH progress, void* param, const std::atomic<bool>* stop);
