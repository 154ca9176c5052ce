// The kernel's performance counters by name, in the order of their record.
#pragma once

#include "sysinfo/CounterRecords.h"
#include "toolkit/core/Strings.h"

#include <span>

struct TKernelCounter
{
    const char* Name;
    AnsiString (*Text)(const SYSTEM_PERFORMANCE_INFORMATION& counters);
};

std::span<const TKernelCounter> KernelCounters();
