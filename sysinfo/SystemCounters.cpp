#include "sysinfo/SystemCounters.h"

#include "sysinfo/Procs.h"

namespace {

struct TLoadSample
{
    LONGLONG IdleTime = 0; // 0 until the first sample is taken
    LONGLONG Time = 0;
};

TLoadSample previousSample;

template <class TRecord>
bool Query(SYSTEM_INFORMATION_CLASS infoClass, TRecord& record)
{
    NtInfoStatus = CallNative(_NtQuerySystemInformation, infoClass, &record, sizeof record, nullptr);
    return NtInfoStatus == STATUS_SUCCESS;
}

double LoadBetween(const TLoadSample& from, const TLoadSample& to, int processors)
{
    constexpr long double kRoundingBias = 0.5L;
    const auto idle = static_cast<long double>(to.IdleTime - from.IdleTime);
    const auto interval = static_cast<long double>(to.Time - from.Time);
    return static_cast<double>(100 - idle / interval * 100 / processors + kRoundingBias);
}

} // namespace

bool RefreshSysBasicInfo()
{
    return Query(SystemBasicInformation, SysBasicInfo);
}

bool GetCpuUsage(double* load)
{
    if (!Query(SystemTimeOfDayInformation, SysTimeInfo) || !Query(SystemPerformanceInformation, SysPerfInfo) ||
        !Query(SystemCacheInformation, SysCacheInfo))
        return false;

    const TLoadSample sample{SysPerfInfo.IdleProcessTime, SysTimeInfo.CurrentTime};
    const int processors = SysBasicInfo.NumberOfProcessors;
    if (previousSample.IdleTime != 0 && sample.Time > previousSample.Time && processors > 0)
        *load = LoadBetween(previousSample, sample, processors);
    previousSample = sample;
    return true;
}

DWORD GetNtGlobalFlag()
{
    DWORD flags = 0;
    return Query(SystemGlobalFlag, flags) ? flags : 0;
}
