// Binding, and what the queries do without it.
#include "sysinfo/Procs.h"

#include "sysinfo/Process.h"
#include "sysinfo/StartupInfo.h"
#include "sysinfo/SystemCounters.h"
#include "tests/support/ScriptedCall.h"

#include <doctest/doctest.h>

TEST_CASE("the binders find every entry point")
{
    CHECK(LoadProcessDLLs());
    CHECK(LoadProcs());
    CHECK(LoadNtInfoFunctions());
    CHECK((_ZwQueryObject && _ZwDuplicateObject && _NtQueryInformationProcess));

    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    CHECK(SysBasicInfo.NumberOfProcessors == system.dwNumberOfProcessors);
}

TEST_CASE("a query whose native entry point is not bound fails")
{
    BindEntryPoints();
    const ValueGuard processes{_ZwQuerySystemInformation, nullptr};
    const ValueGuard system{_NtQuerySystemInformation, nullptr};
    const ValueGuard process{_NtQueryInformationProcess, nullptr};

    double load = 0;
    CHECK_FALSE(GetCpuUsage(&load));
    CHECK_FALSE(NtSucceeded(NtInfoStatus));
    CHECK(GetNtGlobalFlag() == 0);
    CHECK_FALSE(EnumProcessesNt([](auto...) {}, nullptr));

    AnsiString directory;
    AnsiString commandLine;
    std::vector<AnsiString> environment;
    CHECK_FALSE(GetProcessStartupInfo(GetCurrentProcessId(), directory, commandLine, environment));
}
