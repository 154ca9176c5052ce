// The scroll bars: their ranges, what their codes do to the origin, and the hint that follows the thumb. They count
// rows and columns, or in page layout pixels.
#include "editor/control/CustomEdit.h"
#include "editor/widgets/Hint.h"
#include "toolkit/controls/Screen.h"

namespace {

constexpr char kLineHint[] = R"(\rtf\b Line : \b0 %d )";
constexpr char kPageHint[] = R"(\rtf\b Page : \b0 %d, \b Line : \b0 %d )";

// One direction of scrolling.
struct TAxis
{
    int Origin = 0;
    int Line = 1;
    int Page = 1;
    int End = 0;   // where the bar's last code leads
    int Limit = 0; // how far steps lead
};

// The codes of the horizontal bar have the same numbers.
int OriginAfter(const TAxis& axis, int code, int thumb, bool tracking)
{
    const int page = std::max(axis.Page, 1);
    const int limit = std::max(axis.Limit, axis.Origin);
    switch (code) {
    case SB_LINEUP: return axis.Origin - axis.Line;
    case SB_LINEDOWN: return std::min(Offset(axis.Origin, axis.Line), limit);
    case SB_PAGEUP: return axis.Origin - page;
    case SB_PAGEDOWN: return std::min(Offset(axis.Origin, page), limit);
    case SB_THUMBPOSITION: return thumb;
    case SB_THUMBTRACK: return tracking ? thumb : axis.Origin;
    case SB_TOP: return 0;
    case SB_BOTTOM: return axis.End;
    default: return axis.Origin;
    }
}

} // namespace

bool TCustomRizoEdit::HasScrollBar(int bar) const
{
    return scrollBars_ == ssBoth || scrollBars_ == (bar == SB_VERT ? ssVertical : ssHorizontal);
}

void TCustomRizoEdit::UpdateScrollBars()
{
    if (!HandleAllocated())
        return;
    // The first may resize the client area, so the second is measured after it.
    const CounterGuard updating{updatingBars_};
    if (PageLayout()) {
        SetScrollBarInfo(SB_VERT, GetEstimatedHeight() - 1, GetClientHeight());
        SetScrollBarInfo(SB_HORZ, GetMaxScrollWidth() - 1, GetClientWidth());
    } else {
        SetScrollBarInfo(SB_VERT, MaxVisibleLine(), ScrollPageSize().Y);
        SetScrollBarInfo(SB_HORZ, HasScrollBar(SB_HORZ) ? GetScrollColumns() : 0, ScrollPageSize().X);
    }
}

// The last column of the horizontal bar.
int TCustomRizoEdit::GetScrollColumns()
{
    if (!wordWrap_)
        return hideScrollBars_ ? GetMaxLineWidth() : GetMaxScrollWidth();
    const int lastOfRow = GetPainter().PixelToTextChar(windowLine_, GetWrapWidth(windowLine_)) - 1;
    return std::max(lastOfRow, hideScrollBars_ ? 0 : GetMaxScrollWidth());
}

// The system takes away a bar whose whole range fits on its page.
void TCustomRizoEdit::SetScrollBarInfo(int bar, int max, int page)
{
    if (HasScrollBar(bar))
        SetScrollSize(bar, 0, hideScrollBars_ ? max : std::max({max, page, 1}), page);
    else if (bars_.Read(WindowHandle(), bar).nMax != 0)
        SetScrollSize(bar, 0, 0, 0);
}

void TCustomRizoEdit::UpdateScrollPos()
{
    const CounterGuard updating{updatingBars_};
    if (HasScrollBar(SB_VERT))
        SetScrollPos(SB_VERT, windowLine_);
    if (HasScrollBar(SB_HORZ))
        SetScrollPos(SB_HORZ, windowChar_);
    if (wrapping_ == 0)
        UpdateCaret();
}

void TCustomRizoEdit::DoVScroll(int code, int position)
{
    if (updatingBars_ > 0 || code == SB_ENDSCROLL)
        return;
    // Until the last line has been wrapped, where the text ends is a guess.
    if (code == SB_BOTTOM)
        TextToRowPoint({0, LineCount()});
    const int last = GetMaxWindowLine();
    const TAxis axis = PageLayout() ? TAxis{windowLine_, GetPainter().GetTopLineHeight(), GetClientHeight(), last, last}
                                    : TAxis{windowLine_, 1, ScrollPageSize().Y, last, last};
    SetWindowLine(OriginAfter(axis, code, position, HasOption(eoThumbTracking)));
    DoScroll(true, code);
}

void TCustomRizoEdit::DoHScroll(int code, int position)
{
    if (updatingBars_ > 0 || code == SB_ENDSCROLL)
        return;
    const int page = PageLayout() ? GetClientWidth() : ScrollPageSize().X;
    const TAxis axis = PageLayout() ? TAxis{windowChar_, GetPainter().GetDefaultCharWidth(), page,
                                            GetMaxScrollWidth() - page, GetMaxScrollWidth() - page}
                                    : TAxis{windowChar_, 1, page, GetScrollColumns() - page, MaxInt};
    SetWindowChar(OriginAfter(axis, code, position, HasOption(eoThumbTracking)));
    DoScroll(false, code);
}

void TCustomRizoEdit::DoScroll(bool vertical, int code)
{
    OnScroll(this, vertical, code);
}

void TCustomRizoEdit::DoScrollHint(int line, int page, AnsiString& hint)
{
    OnScrollHint(this, line, page, hint);
}

void TCustomRizoEdit::ProcessVScroll(int code, int position)
{
    if (!HasOption(eoShowScrollHint))
        return;
    if (code == SB_ENDSCROLL)
        HidePopupHint();
    if (code != SB_THUMBTRACK)
        return;

    const int thumb = HasOption(eoThumbTracking) ? windowLine_ : position >= 0 ? position : GetScrollPos(SB_VERT);
    const int row = GetTopRowAt(thumb);
    const int line = GetRow(row).Line;
    const int page = Pages.PageOfRow(row).GetNumber() - 1;
    AnsiString hint = NeedPages() ? Format(kPageHint, page + 1, line + 1) : Format(kLineHint, line + 1);
    const TWatched<TCustomRizoEdit> self{this};
    DoScrollHint(line, page, hint);
    if (self)
        ShowScrollHint(hint);
}

// The row that would be at the top with another origin.
int TCustomRizoEdit::GetTopRowAt(int origin)
{
    return PageLayout() ? GetRowAt(GetTopRulerIndent() + origin - windowLine_) : origin;
}

void TCustomRizoEdit::ShowScrollHint(std::string_view hint)
{
    const int mouse = ScreenToClient(Screen().GetMousePosition()).Y;
    const TSize size = PopupHint().GetSize(hint);
    const TPoint corner{GetClientWidth() - size.Width, std::max(std::min(mouse, GetClientHeight() - size.Height), 0)};
    ShowPopupHint(hint, ClientToScreen(corner), false);
}
