#include "sysinfo/SystemCounters.h"

#include "tests/support/ScriptedSystem.h"

#include <doctest/doctest.h>

TEST_CASE("the system accepts the three counter records")
{
    BindEntryPoints();
    double load = 0;
    CHECK(GetCpuUsage(&load));
    CHECK(SysTimeInfo.CurrentTime > SysTimeInfo.BootTime);
}

TEST_CASE("the load comes from the growth of the idle time since the last whole sample")
{
    constexpr double kUntouched = -7;
    constexpr LONGLONG kStart = 0x1'FFFF'0000;
    TScriptedSystemInfo system;
    const ValueGuard processors{SysBasicInfo.NumberOfProcessors, UCHAR{2}};
    const auto sample = [&](LONGLONG time, LONGLONG idle, bool succeeds = true) {
        system.Answer(SystemTimeOfDayInformation, SYSTEM_TIME_OF_DAY_INFORMATION{.CurrentTime = time});
        system.Answer(SystemPerformanceInformation, SYSTEM_PERFORMANCE_INFORMATION{.IdleProcessTime = idle});
        double load = kUntouched;
        CHECK(GetCpuUsage(&load) == succeeds);
        return load;
    };

    sample(0, 0); // forgets whatever was sampled before
    CHECK(sample(kStart, kStart) == kUntouched);
    CHECK(sample(kStart + 1'000'000, kStart + 1'500'000) == 25.5);
    CHECK(sample(kStart + 1'000'000, kStart + 1'500'000) == kUntouched);

    system.Fail(SystemCacheInformation);
    CHECK(sample(kStart + 2'000'000, kStart + 3'500'000, false) == kUntouched);
    CHECK(NtInfoStatus == kStatusDenied);
    CHECK(SysPerfInfo.IdleProcessTime == kStart + 3'500'000);

    system.Answer(SystemCacheInformation, SYSTEM_CACHE_INFORMATION{});
    CHECK(sample(kStart + 3'000'000, kStart + 3'500'000) == 50.5);
}

TEST_CASE("the global flags are 0 when the kernel does not tell them")
{
    TScriptedSystemInfo system;
    system.Answer(SystemGlobalFlag, DWORD{0x4001});
    CHECK(GetNtGlobalFlag() == 0x4001);
    system.Fail(SystemGlobalFlag);
    CHECK(GetNtGlobalFlag() == 0);
}
