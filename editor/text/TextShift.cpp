#include "editor/text/TextShift.h"

#include "editor/base/Numbers.h"

#include <algorithm>

namespace {

int Moved(int coordinate, int delta, int lowest)
{
    return coordinate == MaxInt ? MaxInt : std::max(SaturatedSum(coordinate, delta), lowest);
}

} // namespace

TPoint TTextShift::Apply(TPoint point) const
{
    const bool joined = DeltaY < 0;
    if (point.Y < Y || (point.Y == Y && (point.X < X || joined)))
        return point;
    if (point.Y == (joined ? Y - DeltaY : Y))
        point.X = Moved(point.X, DeltaX, DeltaY == 0 ? X : 0);
    point.Y = Moved(point.Y, DeltaY, Y);
    return point;
}
