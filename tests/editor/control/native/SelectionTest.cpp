#include "editor/control/Selection.h"

#include <doctest/doctest.h>

TEST_CASE("The caret drags the corner that it stands on, across the other one too")
{
    const struct
    {
        TSelection Before;
        TPoint From, To;
        TRizoSelType Type;
        TRect After;
    } cases[] = {
        {{}, {4, 2}, {1, 2}, slStream, {1, 2, 4, 2}},
        {{}, {4, 2}, {7, 1}, slStream, {7, 1, 4, 2}},
        {{}, {4, 2}, {7, 1}, slBlock, {4, 1, 7, 2}},
        {{{4, 1, 4, 2}, slStream}, {4, 1}, {4, 3}, slStream, {4, 2, 4, 3}},
        {{{6, 1, 2, 3}, slStream}, {2, 3}, {3, 1}, slStream, {3, 1, 6, 1}},
        {{{6, 1, 2, 3}, slStream}, {6, 3}, {7, 3}, slStream, {6, 3, 7, 3}},
        {{{2, 1, 5, 3}, slBlock}, {2, 3}, {8, 0}, slBlock, {5, 0, 8, 1}},
    };
    for (const auto& [before, from, to, type, after] : cases)
        CHECK(before.Extended(from, to, type) == after);
}

TEST_CASE("A stream covers the rows between its corners, and a corner at a cut belongs to one row")
{
    const TTextRow first{.Line = 1, .End = 10};
    const TTextRow second{.Line = 1, .End = 20, .Start = 10};
    const TTextRow third{.Line = 1, .Start = 20};

    TSelection stream{{10, 1, 20, 1}, slStream};
    CHECK(!stream.SpanOn(first, false));
    CHECK(stream.SpanOn(second, false) == TSpan{10, MaxInt});
    CHECK(stream.SpanOn(third, false) == TSpan{0, 20});

    stream.StartAtRowEnd = stream.EndAtRowEnd = true;
    CHECK(stream.SpanOn(first, false) == TSpan{10, MaxInt});
    CHECK(stream.SpanOn(second, false) == TSpan{0, 20});
    CHECK(!stream.SpanOn(third, false));

    CHECK(stream.Contains({19, 1}, false));
    CHECK(!stream.Contains({20, 1}, false));
}

TEST_CASE("A block one column wide is empty only when reduced")
{
    const TSelection block{{3, 1, 3, 2}, slBlock};
    CHECK(block.Contains({3, 2}, false));
    CHECK(!block.IsEmpty(false));
    CHECK(block.IsEmpty(true));
}
