#include "editor/control/MouseTrack.h"

#include "editor/text/EditSource.h"

#include <optional>

namespace {

// The columns of the word that the point's character belongs to.
std::optional<TSpan> WordAt(const TCustomRizoEditSource& source, TPoint point)
{
    const TWordRange word = source.GetWord(point);
    const TSpan columns{word.First - 1, word.Last - 1};
    return point.X >= columns.Start && point.X < columns.End ? std::optional{columns} : std::nullopt;
}

} // namespace

bool TMouseTrack::MoveTo(TPoint point)
{
    if (point.X != point_.X)
        movingRight_ = point.X > point_.X;
    return std::exchange(point_, point) != point;
}

TPoint TMouseTrack::SnapToWord(const TCustomRizoEditSource& source)
{
    const auto word = WordAt(source, point_);
    const auto anchorWord = WordAt(source, Anchor);
    // Within the first word, and on the way back, the user picks single characters.
    const bool leavingAnchor = movingRight_ ? Precedes(Anchor, point_) : Precedes(point_, Anchor);
    if (!word || !leavingAnchor || (Anchor.Y == point_.Y && anchorWord == word))
        return point_;

    if (!std::exchange(anchorWidened_, true) && anchorWord) {
        Anchor.X = movingRight_ ? anchorWord->Start : anchorWord->End;
        AnchorAtRowEnd = !movingRight_;
    }
    return {movingRight_ ? word->End : word->Start, point_.Y};
}
