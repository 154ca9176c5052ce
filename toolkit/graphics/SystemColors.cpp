#include "toolkit/graphics/Color.h"

#include <windows.h>

static_assert(clWindow == SystemColor(COLOR_WINDOW) && clWindowFrame == SystemColor(COLOR_WINDOWFRAME));
static_assert(clWindowText == SystemColor(COLOR_WINDOWTEXT) && clGrayText == SystemColor(COLOR_GRAYTEXT));
static_assert(clHighlight == SystemColor(COLOR_HIGHLIGHT) && clHighlightText == SystemColor(COLOR_HIGHLIGHTTEXT));
static_assert(clBtnFace == SystemColor(COLOR_BTNFACE) && clBtnShadow == SystemColor(COLOR_BTNSHADOW));
static_assert(clBtnText == SystemColor(COLOR_BTNTEXT) && clBtnHighlight == SystemColor(COLOR_BTNHIGHLIGHT));
static_assert(clInfoText == SystemColor(COLOR_INFOTEXT) && clInfoBk == SystemColor(COLOR_INFOBK));

COLORREF ColorToRGB(TColor color)
{
    if (IsSystemColor(color))
        return GetSysColor(static_cast<std::uint8_t>(color));
    return color & clWhite;
}
