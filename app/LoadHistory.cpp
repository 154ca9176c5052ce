#include "app/LoadHistory.h"

#include <algorithm>

void TLoadHistory::Add(double used, double whole)
{
    std::shift_right(samples_.begin(), samples_.end(), 1);
    samples_.front() = whole > 0 ? used / whole : 0;
}

std::vector<TPoint> TLoadHistory::Curve(TSize size) const
{
    const int count = std::clamp(size.Width, 0, kLength);
    std::vector<TPoint> points(count);
    for (int x = 0; x < count; ++x)
        points[x] = {x, static_cast<int>(size.Height - size.Height * samples_[count - 1 - x])};
    return points;
}
