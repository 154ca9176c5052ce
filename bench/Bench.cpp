#include "bench/Bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

struct Entry
{
    std::string_view Name;
    double Limit;
    double (*Measure)();
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

double Now()
{
    LARGE_INTEGER ticks;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart);
}

} // namespace

Figure::Figure(std::string_view name, double limit, double (*measure)())
{
    Entries().push_back({name, limit, measure});
}

double Seconds(const std::function<void()>& work)
{
    const double start = Now();
    work();
    return Now() - start;
}

double BestRatio(const std::function<double()>& measured, const std::function<double()>& baseline, int rounds)
{
    double bestMeasured = std::numeric_limits<double>::max();
    double bestBaseline = bestMeasured;
    for (int round = 0; round < rounds; ++round) {
        bestMeasured = std::min(bestMeasured, measured());
        bestBaseline = std::min(bestBaseline, baseline());
    }
    return bestMeasured / bestBaseline;
}

double TimeRatio(const std::function<void()>& measured, const std::function<void()>& baseline)
{
    return BestRatio([&] { return Seconds(measured); }, [&] { return Seconds(baseline); });
}

// Measures every figure, or those whose names hold the first argument.
int main(int argc, char* argv[])
{
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    bool anyOver = false;
    for (const auto& [name, limit, measure] : Entries()) {
        if (name.find(wanted) == std::string_view::npos) {
            continue;
        }
        const double ratio = measure();
        const bool within = ratio <= limit;
        std::printf("%-72.*s %6.2f  limit %5.2f%s\n", static_cast<int>(name.size()), name.data(), ratio, limit,
                    within ? "" : "  OVER");
        std::fflush(stdout);
        anyOver |= !within;
    }
    return anyOver ? 1 : 0;
}
