// A colour is a literal 0x00BBGGRR, a reference to an entry of the user's colour scheme, or clNone.
// References stay references until ColorToRGB is asked, so a change of the scheme shows at the next paint.
#pragma once

#include "toolkit/core/NamedValue.h"

#include <cstdint>

// Make one from a number with braces: `TColor{0x804000}`.
enum TColor : std::int32_t {};

constexpr TColor RGBToColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor{red | green << 8 | blue << 16};
}

// `index` is one of the system's COLOR_* numbers.
constexpr TColor SystemColor(std::uint8_t index)
{
    return TColor{INT32_MIN | index};
}

constexpr bool IsSystemColor(TColor color)
{
    return color == SystemColor(static_cast<std::uint8_t>(color));
}

inline constexpr TColor clNone{-1};

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clMaroon{0x000080};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clOlive{0x008080};
inline constexpr TColor clNavy{0x800000};
inline constexpr TColor clPurple{0x800080};
inline constexpr TColor clTeal{0x808000};
inline constexpr TColor clGray{0x808080};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clLime{0x00FF00};
inline constexpr TColor clYellow{0x00FFFF};
inline constexpr TColor clBlue{0xFF0000};
inline constexpr TColor clFuchsia{0xFF00FF};
inline constexpr TColor clAqua{0xFFFF00};
inline constexpr TColor clWhite{0xFFFFFF};

inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);

// The names above, for form descriptions.
TNamedValues NamesOf(TColor);

// The COLORREF to draw with; clNone gives white. Windows builds only.
unsigned long ColorToRGB(TColor color);
