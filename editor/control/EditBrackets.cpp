// Jumping between brackets, and the highlight on the pair that encloses the caret.
#include "editor/control/CustomEdit.h"

void TCustomRizoEdit::FindBracket(TRizoCommand /*command*/)
{
    TCustomRizoEditSource& source = GetEditSource();
    TPoint point = source.GetCurrentPosition();
    const AnsiString line = GetLines().Get(point.Y);
    if (point.X >= Length(line))
        return;
    const char bracket = line[point.X];
    if (source.FindCloseBracket(bracket, point) || source.FindOpenBracket(bracket, point))
        source.SetCurrentPosition(point);
}

bool TCustomRizoEdit::CheckBrackets(TPoint point) const
{
    return HasOption(eoHighlightBrackets) && (point == brackets_[0] || point == brackets_[1]);
}

void TCustomRizoEdit::HighlightBrackets()
{
    UnHighlightBrackets();
    if (TPoint open, close; GetEditSource().FindEnclosingBrackets(GetCurrentPosition(), open, close)) {
        brackets_ = {open, close};
        InvalidateBrackets();
    }
}

void TCustomRizoEdit::UnHighlightBrackets()
{
    InvalidateBrackets();
    brackets_.fill(kNoPoint);
}

void TCustomRizoEdit::InvalidateBrackets()
{
    for (const TPoint bracket : brackets_) {
        if (bracket != kNoPoint)
            InvalidateEditor(TextRange(bracket, {bracket.X + 1, bracket.Y}));
    }
}
