// The cost of the main window's refresh: how it grows with the number of processes, and what it adds to the system's;
// and what the hidden windows add to the start-up.
#include "bench/Bench.h"
#include "sysinfo/CounterRecords.h"
#include "tests/app/Monitor.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedSystem.h"

#include <list>
#include <stdexcept>

namespace {

constexpr int kFewProcesses = 500;
constexpr int kManyProcesses = 2000;
constexpr int kLiveProcesses = 30;
// One tick is too short to be timed well.
constexpr int kTicks = 10;

auto RunMonitor()
{
    CreateMonitor();
    return ScopeExit{[] { Application().Shutdown(); }};
}

// Two main windows, so that each can keep its own processes while they take turns.
double GrowthRatio(bool chained)
{
    const auto monitor = RunMonitor();
    TMainForm& smallForm = *Application().CreateOwned<TMainForm>();
    TScriptedProcesses system;
    system.AddMany(kManyProcesses);
    for (int index = 1; chained && index < kManyProcesses; ++index)
        system.Processes[index].Record.InheritedFromProcessId = system.Processes[index - 1].Record.ProcessId;
    const std::vector<TScriptedProcess> all = system.Processes;

    const auto steadyPass = [&](TMainForm& form, int count) {
        system.Processes.assign(all.begin(), all.begin() + count);
        ShowMonitor(form);
        // A short run slips between the busy spells of the machine more easily, so both are given the same work.
        const int passes = kManyProcesses / count;
        const auto work = [&] {
            for (int pass = 0; pass < passes; ++pass)
                form.RefreshProcesses();
        };
        return Seconds(work) / passes;
    };
    return BestRatio([&] { return steadyPass(*MainForm, kManyProcesses); },
                     [&] { return steadyPass(smallForm, kFewProcesses); });
}

void AskAboutProcess(DWORD pid)
{
    if (const UniqueHandle process{OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid)}) {
        GetPriorityClass(process.get());
        GetGuiResources(process.get(), GR_USEROBJECTS);
        GetGuiResources(process.get(), GR_GDIOBJECTS);
    }
}

template <class TRecord>
void Query(SYSTEM_INFORMATION_CLASS infoClass)
{
    TRecord record;
    _NtQuerySystemInformation(infoClass, &record, sizeof record, nullptr);
}

void MakeCallsOfATick(std::vector<std::byte>& snapshot, const TTrayIcon& icon)
{
    if (!NtSucceeded(
            _ZwQuerySystemInformation(SystemProcessesAndThreadsInformation, snapshot.data(), snapshot.size(), nullptr)))
        throw std::runtime_error{"The processes could not be listed"};
    for (const std::byte* next = snapshot.data(); next != nullptr;) {
        const auto& record = *reinterpret_cast<const SYSTEM_PROCESSES*>(next);
        AskAboutProcess(record.ProcessId);
        next = record.NextEntryDelta != 0 ? next + record.NextEntryDelta : nullptr;
    }

    MEMORYSTATUSEX memory{.dwLength = sizeof memory};
    GlobalMemoryStatusEx(&memory);
    Query<SYSTEM_TIME_OF_DAY_INFORMATION>(SystemTimeOfDayInformation);
    Query<SYSTEM_PERFORMANCE_INFORMATION>(SystemPerformanceInformation);
    Query<SYSTEM_CACHE_INFORMATION>(SystemCacheInformation);
    icon.SetTip("Загрузка ЦП: 0.00%");
}

double LiveTickRatio()
{
    constexpr std::size_t kSnapshotSize = 1024 * 1024;
    const std::list<TChildProcess> children(kLiveProcesses);
    const auto monitor = RunMonitor();
    ShowMonitor();
    std::vector<std::byte> snapshot(kSnapshotSize);
    const TTrayIcon icon{Application().GetHandle(), Application().GetIcon(false)};

    const auto timeTicks = [](const std::function<void()>& tick) {
        double seconds = 0;
        for (int count = 0; count < kTicks; ++count) {
            Pump();
            seconds += Seconds(tick);
        }
        return seconds;
    };
    return BestRatio([&] { return timeTicks([] { MainForm->TimerTimer(); }); },
                     [&] { return timeTicks([&] { MakeCallsOfATick(snapshot, icon); }); });
}

double WritesWithoutNews()
{
    const auto monitor = RunMonitor();
    TScriptedProcesses system;
    system.AddMany(kFewProcesses);
    ShowMonitor();
    return WritesOfAPass();
}

// One start-up as on a first run, from the program's entry until the list is filled. Gives the part of it that went
// into the windows that are created hidden, or the whole.
double StartUpSeconds(bool hiddenOnly)
{
    TRegistryKey::Delete(HKEY_CURRENT_USER, kProgramKey);
    double hidden = 0;
    const double whole = Seconds([&] {
        PrepareProcess();
        CreateMainWindow();
        hidden = Seconds(CreateHiddenWindows);
        MainForm->Show();
    });
    const bool filled = Find<TListView>("ProcessList").GetCount() > 0;
    Application().Shutdown();
    if (!filled)
        throw std::runtime_error{"The start-up did not fill the process list"};
    return hiddenOnly ? hidden : whole;
}

double StartUpRatio()
{
    return BestRatio([] { return StartUpSeconds(true); }, [] { return StartUpSeconds(false); });
}

const Figure kFlat{"refresh: 2,000 processes / 500", 5, [] { return GrowthRatio(false); }};
const Figure kChain{"refresh: 2,000 processes in one chain / 500", 5, [] { return GrowthRatio(true); }};
const Figure kTick{"refresh: live tick / bare system calls", 1.5, LiveTickRatio};
const Figure kQuiet{"refresh: writes and repaints of a pass without news", 0, WritesWithoutNews};

const Figure kStartUp{"start-up: creating the 19 hidden windows / entry to a filled list", 0.15, StartUpRatio};

} // namespace
