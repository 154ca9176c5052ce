// What the gutter stands for: clicks on it, folding and bookmarks.
#include "editor/control/CustomEdit.h"
#include "toolkit/controls/Screen.h"

bool TCustomRizoEdit::MouseOnGutter(TPoint pixel)
{
    const TSpan gutter = GetGutterSpan(GetPageAt(pixel, false));
    return HasOption(eoPaintGutter) && GetClientRect().Contains(pixel) && pixel.X >= gutter.Start &&
           pixel.X < gutter.End;
}

bool TCustomRizoEdit::CursorOnGutter()
{
    return MouseOnGutter(ScreenToClient(Screen().GetMousePosition()));
}

void TCustomRizoEdit::DblClick()
{
    const TWatched self{this};
    TCustomControl::DblClick();
    if (self && pressedOnGutter_) {
        const int line = PixelToTextPoint(mouse_.Pixel).Y;
        GutterDblClick(line, GetGutterImageIndex(mouse_.Pixel, line));
    }
}

void TCustomRizoEdit::GutterClick(int line, int imageIndex)
{
    const TWatched self{this};
    if (InvisibleLines() && (imageIndex == giCollapsed || imageIndex == giExpanded)) {
        TRizoStrings& lines = GetLines();
        if (lines.GetExpanded(line))
            lines.SetCollapsed(line, true);
        else if (lines.GetCollapsed(line))
            lines.SetExpanded(line, true);
    }
    if (self)
        OnGutterClick(this, line, imageIndex);
}

void TCustomRizoEdit::GutterDblClick(int line, int imageIndex)
{
    OnGutterDblClick(this, line, imageIndex);
}

void TCustomRizoEdit::ToggleBookMark(TRizoCommand number)
{
    GetEditSource().ToggleBookMark(number, GetCurrentPosition());
}

void TCustomRizoEdit::GoToBookMark(TRizoCommand number)
{
    const TWatched self{this};
    GetEditSource().GoToBookmark(number);
    // The caret may have been there already, but scrolled out of sight.
    if (TPoint mark; self && GetEditSource().FindBookMark(number, mark))
        EnsureCaretVisible();
}
