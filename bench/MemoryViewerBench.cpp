// What the memory viewer adds to a search, and what it keeps of the address space that it shows.
#include "bench/Bench.h"
#include "sysinfo/MemorySearch.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Levels.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/Application.h"
#include "windows/ProgressDlg.h"
#include "windows/SearchDlg.h"
#include "windows/ViewMemForm.h"

#include <stdexcept>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::string_view kNeedle = "needle";

TViewMemForm& OpenViewer(const TChildProcess& child)
{
    BindEntryPoints();
    TViewMemForm& viewer = *TViewMemForm::Open(Application(), ReadProcess(child.Pid()));
    Pump();
    return viewer;
}

double SearchRatio()
{
    constexpr std::size_t kSize = 128 * kMegabyte;
    TChildProcess child;
    BYTE* const block = child.Allocate(kSize);
    WriteProcessMemory(child.Handle(), block + kSize - kNeedle.size(), kNeedle.data(), kNeedle.size(), nullptr);

    const ScopeExit shutdown{[] { Application().Shutdown(); }};
    SearchDlg = Application().CreateOwned<TSearchDlg>();
    SearchDlg->Buf.assign(kNeedle.begin(), kNeedle.end());
    ProgressDlg = Application().CreateOwned<TProgressDlg>();
    // The dialog shows for all of the search, however fast the machine.
    ProgressDlg->Delay = 0;
    TViewMemForm& viewer = OpenViewer(child);

    const auto searchAlone = [&] {
        const std::atomic<bool> stop = false;
        BYTE* found = nullptr;
        if (!ProcessSearchData(child.Handle(), block, SearchDlg->Buf.data(), kNeedle.size(), &found, false, nullptr,
                               nullptr, &stop))
            throw std::logic_error{"The search has missed the needle"};
    };
    return TimeRatio([&] { viewer.Search(reinterpret_cast<DWORD>(block)); }, searchAlone);
}

// The bytes that a viewer holds after it has shown every part of a block.
double ViewerMemory(std::size_t blockSize)
{
    constexpr int kStops = 64;
    constexpr int kBytesPerRow = 16;
    TChildProcess child;
    const auto block = reinterpret_cast<DWORD>(child.Allocate(blockSize));

    const ScopeExit shutdown{[] { Application().Shutdown(); }};
    const std::size_t before = HeapInUse();
    auto& grid = Named<TDrawGrid>(OpenViewer(child), "MemGrid");
    for (int stop = 0; stop < kStops; ++stop) {
        grid.SetRow(static_cast<int>((block + blockSize / kStops * stop) / kBytesPerRow));
        grid.Update();
    }
    return static_cast<double>(HeapInUse() - before);
}

double MemoryGrowth()
{
    return BestRatio([] { return ViewerMemory(256 * kMegabyte); }, [] { return ViewerMemory(kMegabyte); });
}

// Both processes above have as many addresses, so this is the figure that would show something kept for each row.
double MemoryShare()
{
    constexpr double kAllowance = 2048.0 * kMegabyte / 10'000;
    return ViewerMemory(kMegabyte) / kAllowance;
}

const Figure kSearch{"search through the memory viewer / the search alone", 1.2, SearchRatio};
const Figure kGrowth{"memory viewer's heap, 256 MB shown / 1 MB shown", 1.1, MemoryGrowth};
const Figure kShare{"memory viewer's heap / a ten-thousandth of the address space", 1, MemoryShare};

} // namespace
