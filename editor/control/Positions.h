// Places in the text. A text point is (column, line), both from 0; columns are those on the screen, with tabs expanded.
// A text rectangle holds two such points, its start at the top left and its end at the bottom right.
// A coordinate of MaxInt lies beyond the end.
#pragma once

#include "editor/base/Numbers.h"
#include "toolkit/core/Geometry.h"

#include <algorithm>

inline constexpr TPoint kNoPoint{-1, -1};

// A moved coordinate. What lies beyond the end stays there, and nothing else gets there.
constexpr int Offset(int coordinate, int delta)
{
    if (coordinate == MaxInt)
        return MaxInt;
    return static_cast<int>(std::clamp<long long>(0LL + coordinate + delta, -MaxInt, MaxInt - 1));
}

// In reading order.
constexpr bool Precedes(TPoint a, TPoint b)
{
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

constexpr TRect TextRange(TPoint start, TPoint end)
{
    return {start.X, start.Y, end.X, end.Y};
}

// The rectangle that has the two points at opposite corners.
constexpr TRect BoundsOf(TPoint a, TPoint b)
{
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// Columns or pixels from Start up to, but not including, End.
struct TSpan
{
    int Start = 0;
    int End = 0;

    bool operator==(const TSpan&) const = default;
};

// What one row of the window shows: a whole line, or under word wrap a piece of one.
//
// The column where a line is cut is shown twice, at the end of one row and at the start of the next. It means the
// latter unless `atRowEnd` is set.
struct TTextRow
{
    int Line = 0;
    int End = MaxInt; // where the line's next row starts
    int Start = 0;

    constexpr bool IsLast() const { return End == MaxInt; }

    constexpr bool EndsBefore(TPoint point, bool atRowEnd) const
    {
        return Line != point.Y ? Line < point.Y : !IsLast() && (atRowEnd ? End < point.X : End <= point.X);
    }

    constexpr bool StartsAfter(TPoint point, bool atRowEnd) const
    {
        return Line != point.Y ? Line > point.Y : Start > 0 && (atRowEnd ? Start >= point.X : Start > point.X);
    }

    bool operator==(const TTextRow&) const = default;
};
