// Bookmarks and line styles.
#include "editor/text/EditSource.h"

#include <algorithm>

void TCustomRizoEditSource::SetBookMark(int number, TPoint position)
{
    if (number < 0 || position.Y < 0)
        return;
    const SourceUpdate update{*this, oprOther};
    ClearBookmark(number);
    bookMarks_.SetBookMark(position, number);
    UpdateBookMark(position.Y);
}

void TCustomRizoEditSource::ClearBookmark(int number)
{
    if (const auto mark = bookMarks_.ClearBookMark(number))
        UpdateBookMark(mark->Line);
}

void TCustomRizoEditSource::ToggleBookMark(int number, TPoint position)
{
    if (const auto mark = bookMarks_.FindBookMark(number); mark && mark->Line == position.Y)
        ClearBookmark(number);
    else
        SetBookMark(number, position);
}

void TCustomRizoEditSource::GoToBookmark(int number)
{
    if (TPoint position; FindBookMark(number, position)) {
        const SourceUpdate update{*this, oprNavigate};
        change_.JumpedToBookmark = true;
        SetCurrentPosition(position);
    }
}

bool TCustomRizoEditSource::FindBookMark(int number, TPoint& position) const
{
    const auto mark = bookMarks_.FindBookMark(number);
    position = mark ? TPoint{mark->X, mark->Line} : TPoint{-1, -1};
    return mark.has_value();
}

int TCustomRizoEditSource::MaxBookMarkNumber() const
{
    return bookMarks_.GetCount() > 0 ? std::ranges::max(bookMarks_, {}, &TRizoBookMark::Number).Number : -1;
}

void TCustomRizoEditSource::SetLineStyle(int line, int style)
{
    if (line < 0)
        return;
    const SourceUpdate update{*this, oprOther};
    lineStyles_.ClearLine(line);
    if (style >= 0)
        lineStyles_.SetBookMark({0, line}, style);
    MarkChanged(line, csLineStyleChanged);
}

void TCustomRizoEditSource::MarkChanged(int line, TRizoEditSourceState state)
{
    const SourceUpdate update{*this, oprOther};
    WholeLinesUpdated(line, line, false);
    IncludeState(state);
}

void TCustomRizoEditSource::UpdatePosition(const TTextShift& shift)
{
    if (bookMarks_.UpdatePosition(shift))
        IncludeState(csBookMarkChanged);
    if (shift.DeltaY != 0 && lineStyles_.UpdatePosition(shift))
        IncludeState(csLineStyleChanged);
    UpdateBlock(shift);
}
