// Small routines on integers and on rectangles that stand for ranges of text.
#pragma once

#include "toolkit/core/Geometry.h"

#include <algorithm>
#include <utility>

namespace Rizoutils {

constexpr int Min(int a, int b)
{
    return std::min(a, b);
}

constexpr int Max(int a, int b)
{
    return std::max(a, b);
}

constexpr void SwapInteger(int& a, int& b)
{
    std::swap(a, b);
}

// Puts the two in ascending order.
constexpr void SwapMaxInt(int& a, int& b)
{
    if (a > b)
        SwapInteger(a, b);
}

// Exchanges the two corners, whatever their order.
constexpr void SwapRect(TRect& rect)
{
    SwapInteger(rect.Left, rect.Right);
    SwapInteger(rect.Top, rect.Bottom);
}

constexpr bool IsNullRect(const TRect& rect)
{
    return rect == TRect{};
}

} // namespace Rizoutils
