// The arithmetic of a selection. A stream runs from its start up to, but not including, its end. A column block takes
// the lines of both corners and the columns of both, or with `reduced` not that of the right one.
#pragma once

#include "editor/control/Positions.h"

#include <cstdint>
#include <optional>

enum TRizoSelType : std::uint8_t { slNone, slStream, slBlock };

// Which types of selection an editor permits.
enum class TRizoBlockSelMode : std::uint8_t { bsStream, bsBlock, bsNone, bsBoth };

// The type that a request for `wanted` gets.
TRizoSelType PermittedSelType(TRizoSelType wanted, TRizoBlockSelMode mode, bool columnsPossible);

struct TSelection
{
    TRect Rect;
    TRizoSelType Type = slNone;
    // See TTextRow.
    bool StartAtRowEnd = false;
    bool EndAtRowEnd = false;

    TPoint Start() const { return Rect.TopLeft(); }
    TPoint End() const { return Rect.BottomRight(); }

    bool IsEmpty(bool reduced) const;
    bool HasCornerAt(TPoint point) const;
    bool IsAtRowEnd(TPoint corner) const { return corner == Start() ? StartAtRowEnd : corner == End() && EndAtRowEnd; }
    bool Contains(TPoint point, bool reduced) const;

    // The selected columns of the row's line. A stream that comes from the row above starts at 0, and one that goes on
    // to the row below ends at MaxInt.
    std::optional<TSpan> SpanOn(const TTextRow& row, bool reduced) const;

    // Counted from the first line and, on that line or in a column block, from the first column; and back. Without a
    // selection a point stays as it is.
    TPoint ToBlockPoint(TPoint point) const;
    TPoint FromBlockPoint(TPoint point) const;

    // The rectangle after the caret has dragged the corner at `from` to `to`. When there is no such corner a selection
    // of `newType` begins at `from`.
    TRect Extended(TPoint from, TPoint to, TRizoSelType newType) const;
};
