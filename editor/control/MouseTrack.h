// The way of the mouse from a press of its left button to the release, and the ends of the selection that it gives.
#pragma once

#include "editor/control/EditOptions.h"
#include "editor/control/Positions.h"

#include <optional>

class TCustomRizoEditSource;

class TMouseTrack
{
public:
    TMouseTrack() = default;
    TMouseTrack(TRizoSelState state, TPoint anchor, bool anchorAtRowEnd)
        : SelState{state}, Anchor{anchor}, AnchorAtRowEnd{anchorAtRowEnd}, point_{anchor}
    {}

    bool IsHeld() const { return SelState == seSel || SelState == seDrag; }
    // False when the mouse is still over the same text point.
    bool MoveTo(TPoint point);
    TPoint GetPoint() const { return point_; }
    // Where the caret jumps to when whole words are selected, if it does.
    std::optional<TPoint> FindWordEdge(const TCustomRizoEditSource& source) const;
    // The first such jump takes the anchor to the edge of its own word.
    void WidenAnchor(const TCustomRizoEditSource& source);

    TRizoSelState SelState = seNone;
    // The end of the selection that stays.
    TPoint Anchor;
    bool AnchorAtRowEnd = false;
    // As the last message had them; the timer goes on from these while the mouse is held still.
    TPoint Pixel;
    bool AltHeld = false;
    // A press may scroll other text under the mouse, and a mere click is not to select that.
    bool Moved = false;

private:
    TPoint point_;
    bool movingRight_ = true;
    bool anchorWidened_ = false;
};
