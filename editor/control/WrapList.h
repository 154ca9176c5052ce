// The rows that word wrap cuts the lines into.
//
// The list always covers whole lines, from line 0 on and without gaps, but seldom the whole text: a lookup beyond its
// end first asks the owner for more. A wrap point is (column within the row, index of the row).
#pragma once

#include "editor/control/Positions.h"
#include "editor/text/RizoStrings.h"
#include "toolkit/core/Event.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Rizowrap {

// How many lines are wrapped, and parsed, beyond those that are needed at once.
inline constexpr int cDefaultWrapDelta = 256;

// Where the row ends that begins at column `start` and has room for `room` characters; MaxInt for a line's last row.
int FindRowEnd(std::string_view line, int start, int room, const TCharSet& delimiters);

} // namespace Rizowrap

class TRizoWrapList : public TObject
{
public:
    int GetCount() const { return static_cast<int>(rows_.size()); }
    const TTextRow& operator[](int index) const { return rows_.at(index); }
    // -1 when the list is empty.
    int GetLastLine() const { return rows_.empty() ? -1 : rows_.back().Line; }
    // The index of the line's first row, or the count when the line is not wrapped yet. Asks for no more rows.
    int FirstRowOf(int line) const;

    void ClearList() { rows_.clear(); }
    void ClearLines(int first, int last) { ReplaceLines(first, last, {}); }
    void ReplaceLines(int first, int last, std::span<const TTextRow> rows);

    // The lines to wrap next, if the line or row with this index lies beyond the list.
    std::optional<TIndexRange> NeedWrap(int index, bool isRow) const;
    void CheckWrapUpdated(int index, bool isRow);

    // -1 when the point lies below the text.
    int IndexFromPoint(TPoint point, bool atRowEnd);
    // The last row when the point lies below it; -1 when there are none.
    int IndexFromWrapPoint(TPoint wrapPoint);
    // Below the text, these three count one row for each line.
    TTextRow GetRow(int index);
    TPoint PointToWrapPoint(TPoint point, bool atRowEnd);
    TPoint WrapPointToPointEx(TPoint wrapPoint);
    // Stays on the last row.
    TPoint WrapPointToPoint(TPoint wrapPoint);

    // (sender, first line, last line): asks the owner to wrap more.
    TEvent<TObject*, int, int> OnUpdate;

private:
    std::vector<TTextRow> rows_;
};
