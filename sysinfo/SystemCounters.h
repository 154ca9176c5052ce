// System-wide counters and the processor load. GetCpuUsage samples them once per refresh tick into
// buffers that the windows read right after; all of it belongs to the main thread.
#pragma once

#include "sysinfo/CounterRecords.h"
#include "sysinfo/NativeRecords.h"

#include <windows.h>

// The status of the latest query made here.
inline NTSTATUS NtInfoStatus;

inline SYSTEM_BASIC_INFORMATION SysBasicInfo;
inline SYSTEM_PERFORMANCE_INFORMATION SysPerfInfo;
inline SYSTEM_TIME_OF_DAY_INFORMATION SysTimeInfo;
inline SYSTEM_CACHE_INFORMATION SysCacheInfo;

bool RefreshSysBasicInfo();

// Refreshes SysTimeInfo, SysPerfInfo and SysCacheInfo, and gives the load in percent since the last
// successful call. Half a percent is added, and the value is not clamped. `load` is left alone when
// there is no interval to measure: on the first call, and when the clock has not advanced.
bool GetCpuUsage(double* load);

// The kernel's global flags, or 0 when it does not tell.
DWORD GetNtGlobalFlag();
