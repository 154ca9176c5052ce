// Small routines on integers and on rectangles that stand for ranges of text.
#pragma once

#include "toolkit/core/Geometry.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <utility>

// Stands for "beyond the end" in text positions, pixel coordinates and page ranges.
inline constexpr int MaxInt = std::numeric_limits<int>::max();

// Stops at the limits instead of overflowing.
constexpr int SaturatedSum(int a, int b)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, -MaxInt, MaxInt));
}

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

// value * numerator / denominator, rounded, and held within the range of an int. The denominator is positive.
constexpr int ScaleRounded(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = product < 0 ? -denominator / 2 : denominator / 2;
    return static_cast<int>(std::clamp<std::int64_t>((product + half) / denominator, INT_MIN, INT_MAX));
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
