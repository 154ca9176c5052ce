#include "editor/text/BookMarkList.h"

#include <algorithm>

std::span<const TRizoBookMark> TRizoBookMarkList::OnLine(int line) const
{
    return {begin() + FirstOn(line), begin() + FirstBelow(line)};
}

int TRizoBookMarkList::GetLineBookMark(int line) const
{
    const auto marks = OnLine(line);
    return marks.empty() ? -1 : marks.front().Number;
}

std::optional<TRizoBookMark> TRizoBookMarkList::FindBookMark(int number) const
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        if ((*this)[i].Number == number)
            return (*this)[i];
    }
    return std::nullopt;
}

std::optional<TRizoBookMark> TRizoBookMarkList::ClearBookMark(int number)
{
    const std::optional<TRizoBookMark> mark = FindBookMark(number);
    if (mark)
        Remove(*mark);
    return mark;
}

void TRizoBookMarkList::ClearLine(int line)
{
    DeleteRange(FirstOn(line), FirstBelow(line));
}

bool TRizoBookMarkList::UpdatePosition(const TTextShift& shift)
{
    const int last = shift.DeltaY == 0 ? FirstBelow(shift.Y) : GetCount();
    bool moved = false;
    for (TRizoBookMark& mark : std::span{begin() + FirstOn(shift.Y), begin() + last}) {
        const TPoint before{mark.X, mark.Line};
        const TPoint after = shift.Apply(before);
        mark.X = after.X;
        mark.Line = after.Y;
        moved = moved || after != before;
    }
    if (moved)
        Sort();
    return moved;
}

int TRizoBookMarkList::FirstBelow(int line) const
{
    return static_cast<int>(std::ranges::upper_bound(*this, line, {}, &TRizoBookMark::Line) - begin());
}
