#include "editor/control/Selection.h"

#include <algorithm>

namespace {

TSpan BlockColumns(const TRect& block, bool reduced)
{
    return {block.Left, Offset(block.Right, reduced ? 0 : 1)};
}

} // namespace

TRizoSelType PermittedSelType(TRizoSelType wanted, TRizoBlockSelMode mode, bool columnsPossible)
{
    using enum TRizoBlockSelMode;
    if (wanted == slNone || mode == bsNone)
        return slNone;
    if (mode == bsBlock)
        return columnsPossible ? slBlock : slNone;
    return mode == bsBoth && columnsPossible ? wanted : slStream;
}

bool TSelection::IsEmpty(bool reduced) const
{
    if (Type == slBlock)
        return Rect.Top > Rect.Bottom || Rect.Left > Rect.Right || (Rect.Left == Rect.Right && reduced);
    return Type == slNone || !Precedes(Start(), End());
}

bool TSelection::HasCornerAt(TPoint point) const
{
    if (Type == slBlock)
        return (point.X == Rect.Left || point.X == Rect.Right) && (point.Y == Rect.Top || point.Y == Rect.Bottom);
    return Type == slStream && (point == Start() || point == End());
}

bool TSelection::Contains(TPoint point, bool reduced) const
{
    const auto span = SpanOn({.Line = point.Y}, reduced);
    return span && point.X >= span->Start && point.X < span->End;
}

std::optional<TSpan> TSelection::SpanOn(const TTextRow& row, bool reduced) const
{
    if (Type == slNone || row.Line < Rect.Top || row.Line > Rect.Bottom)
        return std::nullopt;
    if (Type == slBlock)
        return BlockColumns(Rect, reduced);
    if (row.EndsBefore(Start(), StartAtRowEnd) || row.StartsAfter(End(), EndAtRowEnd))
        return std::nullopt;
    return TSpan{row.StartsAfter(Start(), StartAtRowEnd) ? 0 : Rect.Left,
                 row.EndsBefore(End(), EndAtRowEnd) ? MaxInt : Rect.Right};
}

TPoint TSelection::ToBlockPoint(TPoint point) const
{
    if (Type == slNone)
        return point;
    const int left = Type == slBlock || point.Y == Rect.Top ? Rect.Left : 0;
    return {Offset(point.X, -left), Offset(point.Y, -Rect.Top)};
}

TPoint TSelection::FromBlockPoint(TPoint point) const
{
    if (Type == slNone)
        return point;
    const int left = Type == slBlock || point.Y == 0 ? Rect.Left : 0;
    return {Offset(point.X, left), Offset(point.Y, Rect.Top)};
}

TRect TSelection::Extended(TPoint from, TPoint to, TRizoSelType newType) const
{
    // The corner opposite the caret stays. That of a stream lies on the same diagonal as for a block.
    TPoint anchor = from;
    if (HasCornerAt(from))
        anchor = {from.X == Rect.Left ? Rect.Right : Rect.Left, from.Y == Rect.Top ? Rect.Bottom : Rect.Top};

    if (newType == slBlock)
        return BoundsOf(anchor, to);
    return Precedes(to, anchor) ? TextRange(to, anchor) : TextRange(anchor, to);
}
