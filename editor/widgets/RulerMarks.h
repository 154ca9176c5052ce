// The marks of a ruler's scale stand at the origin plus or minus the distance of each mark, and the marks count from 1.
// Only those strictly inside the page are drawn. The origin may lie as far outside the page as an indent reaches, so
// the walk starts at the first mark that comes into the page instead of walking there from the origin.
#pragma once

#include <utility>

// Visits, from the origin outwards, each mark whose position lies strictly between first and last. A mark's distance
// grows with its number by at least a pixel.
template <class Distance, class Visit>
void WalkMarks(long long origin, int direction, int first, int last, Distance distance, Visit visit)
{
    // Marks at a distance of up to `before` lie before the page, and from `beyond` on behind it.
    const long long before = direction > 0 ? first - origin : origin - last;
    const long long beyond = direction > 0 ? last - origin : origin - first;
    long long mark = 1;
    if (distance(mark) <= before) {
        long long outside = mark;
        long long inside = 2;
        while (distance(inside) <= before)
            outside = std::exchange(inside, inside * 2);
        while (inside - outside > 1) {
            const long long middle = outside + (inside - outside) / 2;
            (distance(middle) <= before ? outside : inside) = middle;
        }
        mark = inside;
    }
    for (long long reached = distance(mark); reached < beyond; reached = distance(++mark))
        visit(mark, static_cast<int>(origin + direction * reached));
}
