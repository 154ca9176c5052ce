// The editor's selection: what it may be, and what is repainted when it changes. Selection.h has the arithmetic.
#include "editor/control/CustomEdit.h"

void TCustomRizoEdit::CheckSelType(TRizoSelType& type)
{
    type = PermittedSelType(type, blockSelMode_, AllowBlockSel());
}

void TCustomRizoEdit::SetSelection(const TRect& rect, TRizoSelType type)
{
    CheckSelType(type);
    TSelection wanted{rect, type};
    if (!NeedSelection() || wanted.IsEmpty(HasOption(eoReduceBlockSel)))
        wanted = {};
    if (wanted.Type == selection_.Type && wanted.Rect == selection_.Rect)
        return;

    // A corner that stays keeps its side of a cut.
    wanted.StartAtRowEnd = wanted.Type != slNone && selection_.IsAtRowEnd(wanted.Start());
    wanted.EndAtRowEnd = wanted.Type != slNone && selection_.IsAtRowEnd(wanted.End());
    InvalidateSelection(selection_.Rect, selection_.Type);
    selection_ = wanted;
    InvalidateSelection(selection_.Rect, selection_.Type);
    // An update reports it once, when it has ended.
    if (!GetEditSource().IsUpdating() && followingUpdate_ == 0)
        SelectionChanged();
}

void TCustomRizoEdit::SelectionChanged()
{
    if (HasOption(eoHighlightBrackets))
        HighlightBrackets();
    UpdateRulers();
    OnSelectionChanged(this);
}

void TCustomRizoEdit::SetBlockSelMode(TRizoBlockSelMode mode)
{
    if (Change(blockSelMode_, mode))
        SetSelType(selection_.Type);
}

void TCustomRizoEdit::SetHideSelection(bool hide)
{
    if (Change(hideSelection_, hide))
        InvalidateSelection(selection_.Rect, selection_.Type);
}

bool TCustomRizoEdit::InsideBlock(TPoint point)
{
    return InsideRect(point, selection_.Rect, selection_.Type);
}

bool TCustomRizoEdit::InsideRect(TPoint point, const TRect& rect, TRizoSelType type) const
{
    return TSelection{rect, type}.Contains(point, HasOption(eoReduceBlockSel));
}

TRect TCustomRizoEdit::GetBlockSelRect(const TRect& block)
{
    return BoundsOf(TextToPixelPoint(block.TopLeft(), selection_.StartAtRowEnd),
                    TextToPixelPoint(block.BottomRight(), selection_.EndAtRowEnd));
}

std::optional<TSpan> TCustomRizoEdit::GetSelBounds(const TTextRow& row, bool inPixels)
{
    const auto columns = selection_.SpanOn(row, HasOption(eoReduceBlockSel));
    if (!columns || !inPixels)
        return columns;

    const int index = TextToRowPoint({row.Start, row.Line}).Y;
    const auto pixelOf = [&](int column) { return RowToPixelPoint({Offset(column, -row.Start), index}).X; };
    const TRect text =
        PageLayout() ? Pages.PageOfRow(index).PageRect() : TRect{GetLeftIndent(), 0, GetClientWidth(), 0};
    const bool fromAbove = selection_.Type == slStream && row.StartsAfter(selection_.Start(), selection_.StartAtRowEnd);
    return TSpan{fromAbove ? text.Left : pixelOf(columns->Start),
                 columns->End == MaxInt ? text.Right : pixelOf(columns->End)};
}

void TCustomRizoEdit::SelectBlock(TRizoSelType oldType, TRizoSelType newType, TPoint oldCaret,
                                  const std::function<void()>& move, bool rowEnd)
{
    CheckSelType(newType);
    const TSelection former = oldType == slNone ? TSelection{} : selection_;
    const CounterGuard keepSelection{blockOpCount_};
    move();

    const TPoint caret = GetCurrentPosition();
    SetSelection(former.Extended(oldCaret, caret, newType), newType);
    if (!HasSelection())
        return;
    const auto atRowEnd = [&](TPoint corner) {
        return corner == caret ? caretAtRowEnd_ : corner == oldCaret ? rowEnd : former.IsAtRowEnd(corner);
    };
    selection_.StartAtRowEnd = atRowEnd(selection_.Start());
    selection_.EndAtRowEnd = atRowEnd(selection_.End());
    InvalidateSelection(selection_.Rect, selection_.Type);
}

void TCustomRizoEdit::InvalidateSelection(const TRect& rect, TRizoSelType type)
{
    if (TSelection{rect, type}.IsEmpty(false))
        return;
    if (type == slBlock)
        InvalidateLines(rect.Top, rect.Bottom);
    else
        InvalidateEditor(rect);
}

void TCustomRizoEdit::SetSearchRect(const TRect& rect)
{
    if (rect == searchRect_)
        return;
    InvalidateSelection(searchRect_, slStream);
    searchRect_ = rect;
    InvalidateSelection(searchRect_, slStream);
}
