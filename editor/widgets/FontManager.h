// The widths of all 256 characters and the metrics of each font, measured once on the screen.
//
// A font is known by its description, not by its handle, which the system may give to another font later.
#pragma once

#include <windows.h>

#include <string_view>

// In pixels.
struct TRizoFontInfo
{
    int Overhang = 0;
    int Ascent = 0;
    int Descent = 0;
    int AveCharWidth = 0;
    int Height = 0;
    int MaxCharWidth = 0;
    int SubscriptSize = 0;
    int SubscriptOffset = 0;
    int SuperscriptOffset = 0;
};

namespace Rizofontman {

// The result lasts as long as the program.
const TRizoFontInfo& GetFontInfo(HFONT font);
int GetWidth(HFONT font, std::string_view text);
// Leaves `info` as it is for an empty text.
int GetWidthWithInfo(HFONT font, std::string_view text, const TRizoFontInfo*& info);
// How many leading characters fit, and in `width` their width. Unless `wholeOnly`, one counts that fits more than half.
int GetCharsInWidth(HFONT font, std::string_view text, int maxWidth, bool wholeOnly, int& width);

} // namespace Rizofontman
