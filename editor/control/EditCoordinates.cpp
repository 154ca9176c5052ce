// Between text and pixels. From left to right the window has the ruler, the gutter, the line numbers, the folding
// buttons, a blank strip and the text; in page layout all but the ruler lie on the sheets.
#include "editor/control/CustomEdit.h"
#include "toolkit/system/Win32Geometry.h"

int TCustomRizoEdit::GetGutterIndent(bool withButtons)
{
    const int numbers = LineNumbers.ShownBesideGutter() ? GetLineNumberWidth() : 0;
    const bool buttons = withButtons && InvisibleLines() && !HasOption(eoCollapseButtonOnGutter);
    return Gutter.GetWidth() + numbers + (buttons ? Gutter.GetImages().GetWidth() : 0) + Gutter.GetIndent();
}

int TCustomRizoEdit::GetLeftIndent()
{
    return GetGutterIndent(true) + (PageLayout() ? 0 : GetLeftRulerIndent());
}

int TCustomRizoEdit::GetTopIndent()
{
    return PageLayout() ? 0 : GetTopRulerIndent();
}

int TCustomRizoEdit::GetLineNumberLength()
{
    int lastLine = std::max(LineCount() - 1, 0);
    if (LineNumbers.GetOptions().Contains(lnPaintBeyondEof))
        lastLine = std::max(LineCount(), GetRow(GetRowAt(GetClientHeight())).Line);
    return Length(IntToStr(0LL + lastLine + LineNumbers.GetStartFrom()));
}

int TCustomRizoEdit::GetLineNumberWidth()
{
    return GetPainter().GetOffsetFromChar(lineNumberDigits_) + LineNumbers.GetIndent();
}

bool TCustomRizoEdit::UpdateLineNumbers(bool force)
{
    if (!LineNumbers.GetVisible() || !(Change(lineNumberDigits_, GetLineNumberLength()) || force))
        return false;
    UpdateLayout();
    return true;
}

// The pixel of the row's column 0.
int TCustomRizoEdit::GetRowLeft(int row)
{
    if (PageLayout())
        return Pages.PageOfRow(row).PageRect().Left;
    return GetLeftIndent() - GetPainter().GetOffsetFromChar(windowChar_);
}

TPoint TCustomRizoEdit::RowToPixelPoint(TPoint rowPoint)
{
    const TRizoPage* page = PageLayout() ? &Pages.PageOfRow(rowPoint.Y) : nullptr;
    const TPoint pixel = GetPainter().TextToPixelPoint(rowPoint, page != nullptr ? page->GetFirstRow() : windowLine_);
    const int top = page != nullptr ? page->PageRect().Top : GetTopIndent();
    return {Offset(pixel.X, GetRowLeft(rowPoint.Y)), Offset(pixel.Y, top)};
}

TPoint TCustomRizoEdit::TextToPixelPoint(TPoint point, bool atRowEnd)
{
    return RowToPixelPoint(TextToRowPoint(point, atRowEnd));
}

int TCustomRizoEdit::GetRowAt(int y)
{
    if (!PageLayout())
        return std::max(GetPainter().PixelToRow(Offset(y, -GetTopIndent()), windowLine_), 0);
    const TRizoPage& page = Pages.PageAtDesk(Offset(y, windowLine_));
    const int row = GetPainter().PixelToRow(Offset(y, -page.PageRect().Top), page.GetFirstRow());
    return std::clamp(row, page.GetFirstRow(), page.GetEndRow() - 1);
}

int TCustomRizoEdit::GetTopRow()
{
    return PageLayout() ? GetRowAt(GetTopRulerIndent()) : windowLine_;
}

TPoint TCustomRizoEdit::PixelToTextChar(int row, int x, bool atRowEnd)
{
    return RowToTextPoint({GetPainter().PixelToTextChar(row, Offset(x, -GetRowLeft(row))), row}, atRowEnd);
}

TPoint TCustomRizoEdit::PixelToTextPoint(TPoint pixel, bool atRowEnd)
{
    const int row = GetRowAt(pixel.Y);
    const int x = PageLayout() ? std::min(pixel.X, Pages.PageOfRow(row).PageRect().Right) : pixel.X;
    return PixelToTextChar(row, x, atRowEnd);
}

TPoint TCustomRizoEdit::ScrollPageSize()
{
    TRect text = GetClientRect();
    text.Left += PageLayout() ? GetLeftRulerIndent() : GetLeftIndent();
    text.Top += GetTopRulerIndent();
    return GetPainter().ScrollPageSize(text);
}

TRect TCustomRizoEdit::RectFromTextPoint(const TRect& range)
{
    // An end that is out of sight is not converted: that could wrap all the text down to it.
    const TRect client = GetClientRect();
    const int topLine = GetTopLine();
    const int bottomLine = GetRow(GetRowAt(client.Bottom)).Line;
    if (range.Bottom < topLine || range.Top > bottomLine)
        return {};

    // A corner at a cut may mean either row.
    const TPoint start = range.Top < topLine ? TPoint{0, -MaxInt} : TextToPixelPoint(range.TopLeft(), true);
    const TPoint end = range.Bottom > bottomLine ? TPoint{0, MaxInt} : TextToPixelPoint(range.BottomRight(), false);
    TRect rect{0, start.Y, client.Right, Offset(end.Y, GetPainter().GetDefaultLineHeight())};
    if (start.Y == end.Y) {
        rect.Left = range.Left == 0 ? 0 : start.X;
        rect.Right = end.X;
    }
    return rect.Intersection(client);
}

void TCustomRizoEdit::InvalidateEditor(const TRect& range)
{
    if (!HandleAllocated())
        return;
    // Where runs of text are cut decides what their characters leave in the cells beside them.
    const int overhang = GetPainter().GetOffsetFromChar(TCustomRizoPainter::kOverhangColumns);
    InvalidatePixels(RectFromTextPoint(range).Inflated(overhang, 0));
}

void TCustomRizoEdit::InvalidatePixels(const TRect& rect)
{
    const RECT area = ToWin32(rect);
    if (HandleAllocated() && !rect.IsEmpty())
        InvalidateRect(WindowHandle(), &area, FALSE);
}
