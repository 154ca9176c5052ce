// The system's caret, which the editor has while it has the focus, and scrolling to where the text's caret is.
#include "editor/control/CustomEdit.h"

void TCustomRizoEdit::SetHideCaret(bool hide)
{
    if (Change(hideCaret_, hide))
        UpdateCaretMode();
}

bool TCustomRizoEdit::GetOverwrite() const
{
    return EditOverwrite;
}

void TCustomRizoEdit::SetOverwrite(bool overwrite)
{
    EditOverwrite = overwrite;
    for (TCustomRizoEdit* edit : EditList())
        edit->UpdateCaretMode();
}

TSize TCustomRizoEdit::GetCaretSize()
{
    return hideCaret_ ? TSize{} : GetPainter().GetCaretSize();
}

// Makes the caret anew if its size is not the right one, and tells whether it did.
bool TCustomRizoEdit::UpdateCaretMode()
{
    if (!Focused() || GetCaretSize() == caretSize_)
        return false;
    DestroyCaret();
    if (!hideCaret_)
        CreateCaret();
    return true;
}

void TCustomRizoEdit::CreateCaret()
{
    caretSize_ = GetCaretSize();
    ::CreateCaret(GetHandle(), nullptr, caretSize_.Width, caretSize_.Height);
    UpdateCaret();
    ShowCaret(GetHandle());
}

void TCustomRizoEdit::DestroyCaret()
{
    if (OwnsCaret())
        ::DestroyCaret();
    caretSize_ = {};
}

void TCustomRizoEdit::UpdateCaret()
{
    if (OwnsCaret())
        UpdateCaretEx(GetCaretPixel());
}

void TCustomRizoEdit::UpdateCaretEx(TPoint pixel)
{
    if (pixel.Y < GetTopRulerIndent() || pixel.X < (PageLayout() ? GetLeftRulerIndent() : GetLeftIndent())) {
        const int outOfSight = -2 * GetPainter().GetTopLineHeight();
        pixel = {outOfSight, outOfSight};
    }
    SetCaretPos(pixel.X, pixel.Y);
}

bool TCustomRizoEdit::IsCurrentLineVisble()
{
    if (PageLayout()) {
        const int y = GetCaretPixel().Y;
        return y >= 0 && y <= GetClientHeight() - GetPainter().GetDefaultLineHeight();
    }
    const int row = GetCaretPos().Y - windowLine_;
    return row >= 0 && row < ScrollPageSize().Y;
}

void TCustomRizoEdit::EnsureVisible(TPoint point)
{
    if (!HandleAllocated())
        return;
    pagePoint_.reset();
    if (point.Y == MaxInt)
        point = GetTextEnd();
    if (point.X == MaxInt)
        point.X = GetEditSource().GetLineWidth(point.Y);
    const TPoint rowPoint = TextToRowPoint(point, caretAtRowEnd_ && point == GetCurrentPosition());
    if (PageLayout())
        ScrollToPixel(RowToPixelPoint(rowPoint));
    else
        ScrollToCell(rowPoint);
}

namespace {

// The nearest origin from which `place` is at most `reach` away. With no reach at all, the place itself.
int OriginShowing(int origin, int place, int reach)
{
    return std::clamp(origin, place - std::max(reach, 0), place);
}

} // namespace

void TCustomRizoEdit::ScrollToCell(TPoint rowPoint)
{
    SetWindowLine(OriginShowing(windowLine_, rowPoint.Y, ScrollPageSize().Y - 1));
    // A row that fills the window has its end, and the blank at which it is cut, just past the last column.
    const int columns = ScrollPageSize().X;
    const bool endsFullRow = WrapsAtWindow() && rowPoint.X <= columns + 1;
    SetWindowChar(endsFullRow ? 0 : OriginShowing(windowChar_, rowPoint.X, columns - 1));
}

void TCustomRizoEdit::ScrollToPixel(TPoint pixel)
{
    constexpr int kCaretRoom = 2;
    const TPoint rulers{GetLeftRulerIndent(), GetTopRulerIndent()};
    const TPoint place = pixel - rulers + TPoint{windowChar_, windowLine_};
    const int lineHeight = GetPainter().GetDefaultLineHeight();
    SetWindowLine(OriginShowing(windowLine_, place.Y, GetClientHeight() - rulers.Y - lineHeight));
    SetWindowChar(OriginShowing(windowChar_, place.X, GetClientWidth() - rulers.X - kCaretRoom));
}

void TCustomRizoEdit::CenterCurrentLine(bool onlyIfOutOfSight)
{
    if (!onlyIfOutOfSight || !IsCurrentLineVisble()) {
        const int lineHeight = GetPainter().GetDefaultLineHeight();
        SetWindowLine(PageLayout() ? windowLine_ + GetCaretPixel().Y - (GetClientHeight() - lineHeight) / 2
                                   : GetCaretPos().Y - (ScrollPageSize().Y - 1) / 2);
    }
    EnsureCaretVisible();
}
