// Numbered places in a text, in the order of the text. An edit source has one list for its bookmarks, and one for
// its line styles, where the number is the style.
#pragma once

#include "editor/base/SortedList.h"
#include "editor/text/TextShift.h"
#include "toolkit/core/Geometry.h"

#include <compare>
#include <optional>
#include <span>
#include <tuple>

struct TRizoBookMark
{
    int Line = 0;
    int X = 0;
    int Number = 0;

    friend bool operator==(const TRizoBookMark&, const TRizoBookMark&) = default;
};

// The key of a mark is its line.
struct TBookMarkOrder
{
    auto operator()(const TRizoBookMark& mark, int line) const { return mark.Line <=> line; }
    auto operator()(const TRizoBookMark& a, const TRizoBookMark& b) const
    {
        return std::tie(a.Line, a.X, a.Number) <=> std::tie(b.Line, b.X, b.Number);
    }
};

class TRizoBookMarkList : public TRizoSortedList<TRizoBookMark, TBookMarkOrder>
{
public:
    void SetBookMark(TPoint position, int number) { Add({position.Y, position.X, number}); }

    // The marks of a line, from left to right.
    std::span<const TRizoBookMark> OnLine(int line) const;
    // The number of the line's first mark, or -1.
    int GetLineBookMark(int line) const;
    // The last mark with that number.
    std::optional<TRizoBookMark> FindBookMark(int number) const;

    // Gives the mark that it removed.
    std::optional<TRizoBookMark> ClearBookMark(int number);
    void ClearLine(int line);

    // Whether any mark moved.
    bool UpdatePosition(const TTextShift& shift);

private:
    // The indexes of the line's first mark, and of the first one below the line.
    int FirstOn(int line) const { return FindByKey(line).Index; }
    int FirstBelow(int line) const;
};
