// Speed figures. Each is a ratio of two measurements taken in one run, so it says the same on a fast machine, a slow
// one and under the emulator. A file announces its figures by defining them:
//
//     const Figure kSearch{"search / bare reading", 1.25, [] { return TimeRatio(Search, Read); }};
#pragma once

#include <functional>
#include <string_view>

struct Figure
{
    Figure(std::string_view name, double limit, double (*measure)());
};

// The time that one run of the work takes.
double Seconds(const std::function<void()>& work);

// The ratio of what two experiments report, each at its best of some rounds. They take turns, so a busy spell of the
// machine hits both.
double BestRatio(const std::function<double()>& measured, const std::function<double()>& baseline, int rounds = 7);

// BestRatio for work that needs no untimed preparation.
double TimeRatio(const std::function<void()>& measured, const std::function<void()>& baseline);
