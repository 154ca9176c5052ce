#include "editor/control/MouseTrack.h"

#include "editor/text/EditSource.h"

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

std::optional<TPoint> TMouseTrack::FindWordEdge(const TCustomRizoEditSource& source) const
{
    const auto word = WordAt(source, point_);
    // Within the first word, and on the way back, the user picks single characters.
    const bool leavingAnchor = movingRight_ ? Precedes(Anchor, point_) : Precedes(point_, Anchor);
    if (!word || !leavingAnchor || (Anchor.Y == point_.Y && WordAt(source, Anchor) == word))
        return std::nullopt;
    return TPoint{movingRight_ ? word->End : word->Start, point_.Y};
}

void TMouseTrack::WidenAnchor(const TCustomRizoEditSource& source)
{
    if (!FindWordEdge(source) || std::exchange(anchorWidened_, true))
        return;
    if (const auto word = WordAt(source, Anchor)) {
        Anchor.X = movingRight_ ? word->Start : word->End;
        AnchorAtRowEnd = !movingRight_;
    }
}
