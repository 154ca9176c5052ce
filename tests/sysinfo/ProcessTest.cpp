// Listing and ending processes, and the record that the windows keep of one.
#include "sysinfo/Process.h"

#include "sysinfo/Modules.h"
#include "sysinfo/MyProcess.h"
#include "sysinfo/ProcessMemory.h"
#include "sysinfo/StartupInfo.h"
#include "sysinfo/Token.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedSystem.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr DWORD kNoSuchPid = TScriptedProcesses::kFirstPid;

using TVisitor = std::function<void(const SYSTEM_PROCESSES*)>;

bool ForEachProcess(TVisitor visit)
{
    BindEntryPoints();
    return EnumProcessesNt([](const SYSTEM_PROCESSES* record, void* to) { (*static_cast<TVisitor*>(to))(record); },
                           &visit);
}

TMyProcess Inspect(DWORD pid)
{
    std::optional<TMyProcess> process;
    ForEachProcess([&](const SYSTEM_PROCESSES* record) {
        if (record->ProcessId == pid)
            process.emplace(record).UpdateInfo(record);
    });
    return process.value();
}

} // namespace

TEST_CASE("a large process table is read by doubling the buffer, each process once and in order")
{
    TScriptedProcesses table;
    table.AddMany(600);
    std::vector<DWORD> pids;
    CHECK(ForEachProcess([&](const SYSTEM_PROCESSES* record) { pids.push_back(record->ProcessId); }));

    CHECK(std::ranges::equal(pids, table.Processes, {}, {}, [](const auto& p) { return p.Record.ProcessId; }));
    CHECK(table.OfferedSizes == std::vector<ULONG>{0x8000, 0x10000, 0x20000, 0x40000});
}

TEST_CASE("without a process table nothing is reported and nothing is ended")
{
    TChildProcess child;
    TScriptedProcesses table;
    table.Status = kStatusDenied;

    CHECK_FALSE(EnumProcessesNt(nullptr, nullptr));
    CHECK(table.OfferedSizes.empty());
    CHECK_FALSE(ForEachProcess([](auto) { FAIL_CHECK("reported"); }));
    CHECK_FALSE(SearchForModule("*", nullptr, nullptr));

    SetLastError(0);
    CHECK_FALSE(KillProcessTree(child.Pid()));
    CHECK(GetLastError() == static_cast<DWORD>(kStatusDenied));
    CHECK(child.IsRunning());
}

TEST_CASE("ending a tree takes every descendant and nobody else")
{
    BindEntryPoints();
    TChildProcess above;
    TChildProcess root{&above};
    TChildProcess child{&root};
    TChildProcess grandchild{&child};
    TChildProcess secondChild{&root};

    CHECK(KillProcessTree(root.Pid()));
    for (const TChildProcess* ended : {&root, &child, &grandchild, &secondChild}) {
        CHECK(ended->WaitForExit());
        CHECK(ended->ExitCode() == 0xFFFFFFFF);
    }
    CHECK(above.Read(above.Facts().Marker, Child::kMarker.size()) == Child::kMarker);
}

TEST_CASE("ending a tree spares a process whose parent's id was reused")
{
    TChildProcess stranger;
    TScriptedProcesses table;
    table.Add(stranger.Pid(), L"stranger.exe", kNoSuchPid);

    // The id is free; then it goes to a younger process, which is its own parent and has a child.
    CHECK_FALSE(KillProcessTree(kNoSuchPid));
    TChildProcess child;
    table.Add(kNoSuchPid, L"root.exe", kNoSuchPid);
    table.Add(child.Pid(), L"child.exe", kNoSuchPid);
    CHECK_FALSE(KillProcessTree(kNoSuchPid));
    CHECK(GetLastError() == ERROR_INVALID_PARAMETER);

    CHECK(child.WaitForExit());
    CHECK(stranger.Read(stranger.Facts().Marker, Child::kMarker.size()) == Child::kMarker);
}

TEST_CASE("the record of a real process describes and controls it")
{
    TChildProcess child;
    const TMyProcess process = Inspect(child.Pid());
    CHECK(AnsiString{process.ProcessName} == Child::kImageName);
    CHECK(AnsiSameText(process.ImagePath, TChildProcess::ImagePath()));
    CHECK(process.ParentPid == GetCurrentProcessId());
    CHECK(process.BasePriority == NORMAL_PRIORITY_CLASS);
    CHECK(process.CPUUse == 0);
    CHECK(process.Threads.size() == process.ThreadCount);
    CHECK(std::ranges::count(process.Threads, child.Facts().ParkedThreadId,
                             [](const SYSTEM_THREADS& thread) { return thread.ClientId.UniqueThread; }) == 1);

    char account[MAX_PATH] = {};
    DWORD size = sizeof account;
    GetUserNameA(account, &size);
    CHECK(std::string_view{process.UserName}.ends_with(Format("\\%s", account)));

    CHECK(process.SetPriority(HIGH_PRIORITY_CLASS));
    CHECK(Inspect(child.Pid()).BasePriority == HIGH_PRIORITY_CLASS);
    CHECK(process.Kill());
    CHECK(child.WaitForExit());
}

TEST_CASE("a refresh brings new threads and the use of the processor")
{
    constexpr DWORD kDeadline = 60'000;
    TChildProcess child;
    TMyProcess process = Inspect(child.Pid());
    const DWORD threadCount = process.ThreadCount;
    child.StartThread();
    child.SetBusy(true);
    for (const DWORD start = GetTickCount(); process.CPUUse == 0 && GetTickCount() - start < kDeadline; Sleep(20)) {
        ForEachProcess([&](const SYSTEM_PROCESSES* record) {
            if (record->ProcessId == process.pid)
                process.UpdateInfo(record);
        });
    }
    CHECK(process.CPUUse > 0);
    CHECK(process.Threads.size() == threadCount + 1);
}

TEST_CASE("the record of a process that cannot be opened has what the table gives")
{
    TScriptedProcesses table;
    table.Add(kNoSuchPid, L"").Threads.clear();
    TMyProcess idle = Inspect(kNoSuchPid);
    CHECK(AnsiString{idle.ProcessName} == "System Idle Process");
    CHECK(AnsiString{idle.UserName} + idle.ImagePath == "");
    CHECK(idle.BasePriority == 8);
    CHECK(idle.Threads.empty());
    CHECK_FALSE(idle.SetPriority(IDLE_PRIORITY_CLASS));

    table.Remove(kNoSuchPid);
    table.Add(kNoSuchPid, std::wstring(300, L'x'));
    CHECK(Inspect(kNoSuchPid).Identity() != idle.Identity());
    CHECK(AnsiString{Inspect(kNoSuchPid).ProcessName} == AnsiString(MAX_PATH - 1, 'x'));
}

TEST_CASE("processor use is the time spent over the time passed, across a wrap of either")
{
    constexpr LONGLONG kMillisecond = 10'000;
    SYSTEM_PROCESSES record{.UserTime = 0xFFFFFF00, .KernelTime = 0x5'00000010};
    TCpuMeter meter{record, 0xFFFFFFF0};
    CHECK(meter.Sample(record, 0xFFFFFFF0) == 0);

    record.UserTime += 20 * kMillisecond;
    record.KernelTime += 5 * kMillisecond;
    CHECK(meter.Sample(record, 84) == 2500);

    record.UserTime += 250 * kMillisecond;
    CHECK(meter.Sample(record, 184) == 9999);
    CHECK(meter.Sample(record, 284) == 0);
}

TEST_CASE("a record read ahead of its use counts the processor time from the moment it was read")
{
    constexpr LONGLONG kMillisecond = 10'000;
    SYSTEM_PROCESSES record{.ProcessId = kNoSuchPid};
    TMyProcess process{&record, 1'000};
    process.UpdateInfo(&record, 1'000);
    CHECK(process.CPUUse == 0);

    record.UserTime += 40 * kMillisecond;
    process.UpdateInfo(&record, 1'080);
    CHECK(process.CPUUse == 5000);
}

TEST_CASE("an operation on a process keeps no handle, and tells why the process could not be opened")
{
    using TOperation = BOOL (*)(DWORD pid);
    static char text[MAX_PATH];
    static AnsiString line;
    static std::vector<AnsiString> lines;
    static std::vector<TPrivilege> privileges;
    const TOperation operations[] = {
        [](DWORD pid) { return GetProcessUserName(pid, text); },
        [](DWORD pid) { return GetProcessPrivileges(pid, privileges); },
        [](DWORD pid) { return SetProcessPrivilege(pid, "SeDebugPrivilege", true); },
        [](DWORD pid) { return GetProcessModulePath(pid, text); },
        [](DWORD pid) {
            return EnumModulesNt(
                pid, [](auto...) {}, nullptr);
        },
        [](DWORD pid) {
            return EnumMemRegions(
                pid, [](auto...) {}, nullptr);
        },
        [](DWORD pid) { return GetProcessStartupInfo(pid, line, line, lines); },
        KillProcess,
    };

    TChildProcess child;
    const DWORD handleCount = Inspect(GetCurrentProcessId()).HandleCount;
    for (const TOperation& operation : operations) {
        CAPTURE(&operation - operations);
        CHECK(operation(child.Pid()));
        CHECK_FALSE(operation(kNoSuchPid));
        CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
    }
    CHECK(handleCount > 0);
    CHECK(Inspect(GetCurrentProcessId()).HandleCount == handleCount);
}
