// How an edit moves the text behind it, so that bookmarks, selections and other stored points can follow.
#pragma once

#include "toolkit/core/Geometry.h"

// The edit took place at column X of line Y, both from 0:
//   DeltaY  0   DeltaX columns were inserted there, or deleted when it is negative;
//   DeltaY  1   the line was broken there, and DeltaX is -X;
//   DeltaY -1   the next line was appended there, and DeltaX is X.
struct TTextShift
{
    int X = 0;
    int Y = 0;
    int DeltaX = 0;
    int DeltaY = 0;

    // Where the text that was at the point is now. A coordinate of MaxInt stays, and a point within deleted text goes
    // to the place of the deletion.
    TPoint Apply(TPoint point) const;
};
