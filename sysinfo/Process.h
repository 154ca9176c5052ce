// Listing and ending processes. A function that fails leaves the reason as the last error.
#pragma once

#include "sysinfo/NativeRecords.h"

#include <windows.h>

// The record is valid only during the call.
using PFNENUMPROC = void (*)(const SYSTEM_PROCESSES* process, void* param);

// Reports every process of one snapshot in the system's order, or fails and reports none.
BOOL EnumProcessesNt(PFNENUMPROC callback, void* param);

BOOL KillProcess(DWORD pid);

// Ends every descendant before its parent. The result is that of ending `pid` itself.
BOOL KillProcessTree(DWORD pid);
