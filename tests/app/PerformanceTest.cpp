// What a tick shows of the system's load: status bar, gauges, graphs and counters.
#include "app/CustomProgressBar.h"
#include "sysinfo/SystemCounters.h"
#include "tests/app/MonitorFixture.h"
#include "tests/support/ScriptedSystem.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/StatusBar.h"

namespace {

constexpr LONGLONG kSecond = 10'000'000;

// A machine with one processor, whose clock and idle time move only when told.
struct TLoadFixture : TMonitorFixture
{
    TLoadFixture()
    {
        SysBasicInfo.NumberOfProcessors = 1;
        ShowMonitor();
        TickAt(0);
    }

    void TickAt(int percent)
    {
        Clock.CurrentTime += kSecond;
        Counters.IdleProcessTime += kSecond * (100 - percent) / 100;
        System.Answer(SystemTimeOfDayInformation, Clock);
        System.Answer(SystemPerformanceInformation, Counters);
        MainForm->TimerTimer();
    }

    static AnsiString Panel(int index) { return Find<TStatusBar>("StatusBar").GetPanels()[index].GetText(); }
    static AnsiString Label(std::string_view name) { return Find<TLabel>(name).GetCaption(); }
    static TCustomProgressBar& CpuGauge() { return Find<TCustomProgressBar>("CustomProgressBar1"); }
    static TCustomProgressBar& MemoryGauge() { return Find<TCustomProgressBar>("CustomProgressBar2"); }

    TScriptedSystemInfo System;
    SYSTEM_TIME_OF_DAY_INFORMATION Clock{};
    SYSTEM_PERFORMANCE_INFORMATION Counters{};
};

} // namespace

TEST_CASE("a history's curve ends in the newest sample")
{
    TLoadHistory history;
    history.Add(1, 1);
    history.Add(7, 0);
    history.Add(55, 100);
    CHECK(history.Curve({4, 50}) == std::vector<TPoint>{{0, 50}, {1, 0}, {2, 50}, {3, 22}});
    CHECK(history.Curve({3000, 50}).back() == TPoint{TLoadHistory::kLength - 1, 22});
}

TEST_CASE_FIXTURE(TLoadFixture, "the system's load reaches the status bar, the gauges and the graph")
{
    TurnTo("PerfTab");
    for (int tick = 0; tick < 5; ++tick)
        TickAt(60);
    CHECK(Panel(0) == Format("Процессов: %d", List().GetCount()));
    CHECK(Panel(1) == "Загрузка ЦП: 60.50%");
    CHECK(CpuGauge().cur_val == 60);

    auto& graph = Find<TControl>("PBCPUUse");
    const TPoint onCurve{graph.GetWidth() - 3, static_cast<int>(graph.GetHeight() * (1 - 0.605))};
    CHECK(PixelAt(graph, onCurve) == ColorToRGB(clLime));

    MEMORYSTATUSEX memory{.dwLength = sizeof memory};
    GlobalMemoryStatusEx(&memory);
    CHECK(MemoryGauge().max_val == memory.ullTotalPageFile / 1024);
    CHECK(Panel(2) == Format("Память: %dK/%dK", MemoryGauge().cur_val, MemoryGauge().max_val));

    System.Fail(SystemTimeOfDayInformation);
    MainForm->TimerTimer();
    CHECK(Panel(1) == "Загрузка ЦП: 0.00%");
}

TEST_CASE_FIXTURE(TLoadFixture, "on request the gauges add up the selected processes, but for the idle one")
{
    constexpr DWORD kPids[] = {0, TScriptedProcesses::kFirstPid, TScriptedProcesses::kFirstPid + 4,
                               TScriptedProcesses::kFirstPid + 8};
    TScriptedProcesses processes;
    for (const DWORD pid : kPids)
        processes.Add(pid, L"busy.exe").Record.VmCounters.PagefileUsage = pid != 0 ? 2049 * 1024 : 0;
    Find<TCheckBox>("CBSelProcesses").SetChecked(true);
    TickAt(60);
    CHECK(CpuGauge().cur_val == 0);
    CHECK(MemoryGauge().cur_val == 0);

    for (const DWORD pid : std::span{kPids}.first(3))
        ItemOf(pid)->SetSelected(true);
    // Far more time than passes, so each process is at the 99 percent that it can reach at most.
    for (TScriptedProcess& process : processes.Processes)
        process.Record.UserTime += 400 * kSecond;
    const DWORD sampled = GetTickCount();
    REQUIRE(PumpUntil([&] { return GetTickCount() != sampled; }));
    CpuGauge().SetMaxVal(1000);
    TickAt(60);
    CHECK(CpuGauge().cur_val == 2 * 99);
    CHECK(MemoryGauge().cur_val == 2 * 2049);
    CHECK(Panel(1) == "Загрузка ЦП: 60.50%");
}

TEST_CASE_FIXTURE(TLoadFixture, "the counters tab is written only while it is in sight, and in 64 bits")
{
    const auto& rows = Find<TListView>("LVAdvPerf");
    const auto row = [&](int index) { return rows.GetItem(index).GetCaption() + "=" + rows.GetItem(index).GetText(1); };
    REQUIRE(rows.GetCount() == 74);
    CHECK(row(0) == "IdleProcessTime=");

    TScriptedProcesses processes;
    processes.AddMany(3);
    processes.Processes[0].Threads.resize(5);
    processes.Processes[1].Record.HandleCount = 40;
    processes.Processes[2].Record.HandleCount = 2;
    Counters = {.IdleProcessTime = 3723 * kSecond + 40'000,
                .IoOtherTransferCount = 5'000'000'000,
                .CommittedPages = 2'000'000'000,
                .PagedPoolPages = 10,
                .NonPagedPoolPages = 5,
                .SystemCalls = 4'000'000'000};
    TurnTo("AdvancedTab");
    TickAt(100);
    CHECK(row(0) == "IdleProcessTime=1:02:03.004");
    CHECK(row(3) == "IoOtherTransferCount=5000000000");
    CHECK(row(73) == "SystemCalls=4000000000");
    CHECK(Label("LProcesses") == "3");
    CHECK(Label("LThreads") == "7");
    CHECK(Label("LDescriptors") == "42");
    CHECK(Label("LCommitTotal") == "8000000000");
    CHECK(Label("LKernelTotal") == "60");
}

TEST_CASE_FIXTURE(TMonitorFixture, "the two graphs share the tab at any size")
{
    ShowMonitor();
    const auto& tab = Find<TControl>("PerfTab");
    for (const TSize size : {TSize{900, 700}, TSize{384, 400}}) {
        MainForm->SetBounds(0, 0, size.Width, size.Height);
        TurnTo("PerfTab");
        const TRect upper = Find<TControl>("GBCPUUse").GetBoundsRect();
        const TRect lower = Find<TControl>("GBMemUse").GetBoundsRect();
        CHECK(lower == upper.Moved(0, upper.Height() + 5));
        CHECK(lower.Width() == tab.GetWidth() - 111);
        CHECK(Find<TControl>("CustomProgressBar2").GetBoundsRect().Bottom == lower.Bottom);
        const int gap = Find<TControl>("PerfOptions").GetTop() - lower.Bottom;
        CHECK((gap == 7 || gap == 8));
    }
}
