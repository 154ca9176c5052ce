// The latest samples of a load, each a fraction of the whole, and the curve that shows them. Until there have been
// kLength samples, the older ones count as 0.
#pragma once

#include "toolkit/core/Geometry.h"

#include <array>
#include <vector>

class TLoadHistory
{
public:
    static constexpr int kLength = 2048;

    // Of a whole of 0 nothing is in use.
    void Add(double used, double whole);

    // A point for each column of pixels that has a sample, the newest last. A full load touches the top.
    std::vector<TPoint> Curve(TSize size) const;

private:
    // The newest first.
    std::array<double, kLength> samples_{};
};
