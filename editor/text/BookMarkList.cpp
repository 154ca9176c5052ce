#include "editor/text/BookMarkList.h"

#include <algorithm>

std::span<const TRizoBookMark> TRizoBookMarkList::OnLine(int line) const
{
    return std::ranges::equal_range(*this, line, {}, &TRizoBookMark::Line);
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
    const auto marks = std::ranges::equal_range(*this, line, {}, &TRizoBookMark::Line);
    Items().erase(marks.begin(), marks.end());
}

bool TRizoBookMarkList::UpdatePosition(const TTextShift& shift)
{
    const auto marksOfLine = std::ranges::equal_range(*this, shift.Y, {}, &TRizoBookMark::Line);
    bool moved = false;
    for (TRizoBookMark& mark : std::span{marksOfLine.begin(), shift.DeltaY == 0 ? marksOfLine.end() : end()}) {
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
