// Conversions between the toolkit's points and rectangles and those of Win32.
#pragma once

#include "toolkit/core/Geometry.h"

#include <windows.h>

constexpr POINT ToWin32(TPoint point)
{
    return {point.X, point.Y};
}

constexpr RECT ToWin32(const TRect& rect)
{
    return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

constexpr TPoint FromWin32(POINT point)
{
    return {point.x, point.y};
}

constexpr TSize FromWin32(SIZE size)
{
    return {size.cx, size.cy};
}

constexpr TRect FromWin32(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}
