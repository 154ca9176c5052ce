// The origin of the window in the text, and its limits. A short move scrolls the pixels and paints only what comes in.
#include "editor/control/CustomEdit.h"
#include "toolkit/system/Win32Geometry.h"

#include <cstdlib>

namespace {

int Advanced(int origin, int steps, int stepSize, int last)
{
    return static_cast<int>(std::clamp<long long>(origin + 1LL * steps * stepSize, 0, std::max(last, 0)));
}

} // namespace

void TCustomRizoEdit::SetWindowLine(int line)
{
    const int former = windowLine_;
    InternalSetWindowLine(std::max(line, 0));
    if (windowLine_ == former)
        return;
    RepaintControl(windowChar_, former);
    // The rows that have been wrapped meanwhile, or a longer line number, may have changed what there is to scroll.
    UpdateLineNumbers(false);
    if (wordWrap_)
        UpdateScrollBars();
    UpdateScrollPos();
    UpdateCaret();
}

void TCustomRizoEdit::InternalSetWindowLine(int line)
{
    if (!Change(windowLine_, line))
        return;
    CheckWindowLine(false);
    ParseAhead(Rizowrap::cDefaultWrapDelta);
    UpdateRulers();
}

void TCustomRizoEdit::SetWindowChar(int column)
{
    const int former = windowChar_;
    if (!Change(windowChar_, std::max(column, 0)))
        return;
    RepaintControl(former, windowLine_);
    UpdateScrollPos();
    UpdateCaret();
    UpdateRulers();
}

// Where the scroll bars may be hidden nothing could bring back lines that are above the window, so it is kept full.
// A window that starts at the first line is full in any case; that is tested first, because the rows that fit are
// measured with the font, which would otherwise be made for an editor that nobody has shown yet.
void TCustomRizoEdit::CheckWindowLine(bool scroll)
{
    if (!hideScrollBars_ || PageLayout() || windowLine_ == 0)
        return;
    const int rows = std::max(ScrollPageSize().Y, 1);
    const int limit = std::max(MaxVisibleLine() - rows + 1, 0);
    if (windowLine_ <= limit || RowExists(Offset(windowLine_, rows - 1)))
        return;
    // Asking for that row has wrapped the text to its end.
    const int line = std::clamp(MaxVisibleLine() - rows + 1, 0, windowLine_);
    if (scroll)
        SetWindowLine(line);
    else
        windowLine_ = line;
}

void TCustomRizoEdit::ScrollBy(int columns, int rows)
{
    TCustomRizoPainter& painter = GetPainter();
    if (rows != 0)
        SetWindowLine(
            Advanced(windowLine_, rows, PageLayout() ? painter.GetDefaultLineHeight() : 1, GetMaxWindowLine()));
    if (columns != 0 && PageLayout())
        SetWindowChar(
            Advanced(windowChar_, columns, painter.GetDefaultCharWidth(), GetMaxScrollWidth() - GetClientWidth()));
    else if (columns != 0)
        SetWindowChar(Advanced(windowChar_, columns, 1, MaxInt - 1));
}

void TCustomRizoEdit::MouseWheel(int delta)
{
    wheelDelta_ += delta;
    const int notches = wheelDelta_ / WHEEL_DELTA;
    wheelDelta_ %= WHEEL_DELTA;

    UINT setting = 0;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &setting, 0);
    const int rows = setting == WHEEL_PAGESCROLL ? ScrollPageSize().Y : static_cast<int>(setting);
    ScrollBy(0, -notches * std::max(rows, 1));
}

void TCustomRizoEdit::RepaintControl(int oldChar, int oldLine)
{
    const bool vertical = oldLine != windowLine_;
    const bool horizontal = oldChar != windowChar_;
    if (!HandleAllocated() || (!vertical && !horizontal))
        return;
    TPoint shift{oldChar - windowChar_, oldLine - windowLine_};
    if (!PageLayout())
        shift = GetPainter().TextToPixelPoint({shift.X, oldLine}, windowLine_);

    const TRect client = GetClientRect();
    const bool distant = std::abs(shift.X) >= client.Width() / 2 || std::abs(shift.Y) >= client.Height() / 2;
    if (distant || (vertical && horizontal) || Background.NeedPaint()) {
        Invalidate();
        return;
    }

    const int left = horizontal && !PageLayout() ? GetLeftIndent() : GetLeftRulerIndent();
    const RECT area = ToWin32(TRect{left, GetTopRulerIndent(), client.Right, client.Bottom});
    ScrollWindow(WindowHandle(), shift.X, shift.Y, &area, &area);
    // A picture or a pattern on the gutter stays where it is.
    if (vertical && !PageLayout() && (Gutter.Background.NeedPaint() || Gutter.Brush.GetStyle() != bsSolid))
        InvalidatePixels({left, 0, left + Gutter.GetWidth(), client.Bottom});
    Update();
}

int TCustomRizoEdit::GetMaxWindowLine()
{
    return PageLayout() ? std::max(GetEstimatedHeight() - GetClientHeight(), 0) : MaxVisibleLine();
}

int TCustomRizoEdit::GetEstimatedHeight()
{
    Pages.RemoveExtraPages();
    const TRizoPage& model = GetDefaultPage();
    const int rowsLeft = VisibleLineCount() - Pages.GetLast().GetEndRow();
    const int pagesLeft = rowsLeft > 0 ? (rowsLeft - 1) / model.RowsOnPage() + 1 : 0;
    const int pitch = model.GetDeskBottom() - GetTopRulerIndent();
    return Advanced(GetMaxScrollHeight(), pagesLeft, pitch, MaxInt - 1);
}

int TCustomRizoEdit::GetMaxScrollWidth()
{
    if (!PageLayout())
        return maxScrollPos_;
    int width = 0;
    for (const TRizoPage& page : Pages)
        width = std::max(width, page.GetRealPageSize().Width + 2 * page.GetLeftGutterWidth());
    return width;
}

void TCustomRizoEdit::SetMaxScrollPos(int columns)
{
    if (Change(maxScrollPos_, std::max(columns, 0)))
        WordWrapUpdated(false);
}

void TCustomRizoEdit::SetScrollBars(TScrollStyle bars)
{
    if (Change(scrollBars_, bars))
        WordWrapUpdated(false);
}

void TCustomRizoEdit::SetHideScrollBars(bool hide)
{
    if (!Change(hideScrollBars_, hide) || !HandleAllocated())
        return;
    CheckWindowLine(true);
    WordWrapUpdated(false);
}

int TCustomRizoEdit::GetScrollPos(int bar)
{
    return bars_.Read(WindowHandle(), bar).nTrackPos;
}

void TCustomRizoEdit::SetScrollPos(int bar, int position)
{
    bars_.Write(WindowHandle(), bar, {.fMask = SIF_POS, .nPos = position});
}

void TCustomRizoEdit::SetScrollSize(int bar, int min, int max, int page)
{
    const auto pageSize = static_cast<UINT>(std::max(page, 0));
    bars_.Write(WindowHandle(), bar, {.fMask = SIF_RANGE | SIF_PAGE, .nMin = min, .nMax = max, .nPage = pageSize});
}
