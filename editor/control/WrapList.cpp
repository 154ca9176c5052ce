#include "editor/control/WrapList.h"

#include <algorithm>

int Rizowrap::FindRowEnd(std::string_view line, int start, int room, const TCharSet& delimiters)
{
    // A row takes a character even where there is no room for one, or wrapping would never end.
    room = std::max(room, 1);
    if (Length(line) - start <= room)
        return MaxInt;

    // The search begins at the first character that does not fit, so that a blank there still ends this row.
    const int overflow = start + room;
    for (int last = overflow; last >= start; --last) {
        if (delimiters.Contains(line[last]) || (last < overflow && line[last + 1] == kObjectChar))
            return last + 1 < Length(line) ? last + 1 : MaxInt;
    }
    return overflow;
}

int TRizoWrapList::FirstRowOf(int line) const
{
    return static_cast<int>(std::ranges::lower_bound(rows_, line, {}, &TTextRow::Line) - rows_.begin());
}

void TRizoWrapList::ReplaceLines(int first, int last, std::span<const TTextRow> rows)
{
    const auto begin = rows_.begin() + FirstRowOf(first);
    const auto end = std::ranges::upper_bound(begin, rows_.end(), last, {}, &TTextRow::Line);
    // Most edits keep the number of rows, and then the rows below need not move.
    if (end - begin == std::ssize(rows))
        std::ranges::copy(rows, begin);
    else
        rows_.insert(rows_.erase(begin, end), rows.begin(), rows.end());
}

std::optional<TIndexRange> TRizoWrapList::NeedWrap(int index, bool isRow) const
{
    const int missing = index - (isRow ? GetCount() : GetLastLine() + 1);
    if (missing < 0)
        return std::nullopt;
    // Each line gives at least one row. The range stays short of MaxInt, which would mean "as far as is shown".
    const int first = GetLastLine() + 1;
    const int last = std::min(Offset(first, missing), MaxInt - 1 - Rizowrap::cDefaultWrapDelta);
    return TIndexRange{first, last + Rizowrap::cDefaultWrapDelta};
}

void TRizoWrapList::CheckWrapUpdated(int index, bool isRow)
{
    if (const auto lines = NeedWrap(index, isRow))
        OnUpdate(this, lines->First, lines->Last);
}

int TRizoWrapList::IndexFromPoint(TPoint point, bool atRowEnd)
{
    CheckWrapUpdated(point.Y, false);
    const auto row = std::ranges::partition_point(
        rows_, [&](const TTextRow& candidate) { return candidate.EndsBefore(point, atRowEnd); });
    return row != rows_.end() && row->Line == point.Y ? static_cast<int>(row - rows_.begin()) : -1;
}

int TRizoWrapList::IndexFromWrapPoint(TPoint wrapPoint)
{
    CheckWrapUpdated(wrapPoint.Y, true);
    return std::min(std::max(wrapPoint.Y, 0), GetCount() - 1);
}

TTextRow TRizoWrapList::GetRow(int index)
{
    index = std::max(index, 0);
    CheckWrapUpdated(index, true);
    return index < GetCount() ? rows_[index] : TTextRow{.Line = Offset(index, GetLastLine() + 1 - GetCount())};
}

TPoint TRizoWrapList::PointToWrapPoint(TPoint point, bool atRowEnd)
{
    const int index = IndexFromPoint(point, atRowEnd);
    if (index < 0)
        return {point.X, Offset(point.Y, GetCount() - (GetLastLine() + 1))};
    return {Offset(point.X, -rows_[index].Start), index};
}

TPoint TRizoWrapList::WrapPointToPointEx(TPoint wrapPoint)
{
    const TTextRow row = GetRow(wrapPoint.Y);
    return {Offset(wrapPoint.X, row.Start), row.Line};
}

TPoint TRizoWrapList::WrapPointToPoint(TPoint wrapPoint)
{
    const int index = IndexFromWrapPoint(wrapPoint);
    return index < 0 ? wrapPoint : WrapPointToPointEx({wrapPoint.X, index});
}
