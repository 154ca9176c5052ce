#include "toolkit/controls/Layout.h"

#include <doctest/doctest.h>

TEST_CASE("anchors move, stretch or centre a control, and never turn it inside out")
{
    const TAnchorBase base{{10, 20, 60, 40}, {100, 100}};
    const struct
    {
        TAnchors Anchors;
        TSize Parent;
        TRect Expected;
    } cases[] = {
        {{akLeft, akTop}, {140, 10}, {10, 20, 60, 40}},
        {{akRight, akBottom}, {140, 90}, {50, 10, 100, 30}},
        {{akLeft, akRight, akTop, akBottom}, {140, 110}, {10, 20, 100, 50}},
        {{akLeft, akRight, akTop, akBottom}, {0, 0}, {10, 20, 10, 20}},
        {{}, {140, 80}, {30, 10, 80, 30}},
    };
    for (const auto& [anchors, parent, expected] : cases)
        CHECK(AnchoredBounds(base, anchors, parent) == expected);
}

TEST_CASE("aligned controls keep their thickness when the room runs out")
{
    TRect rest{0, 0, 100, 30};
    CHECK(TakeAlignedBounds(rest, alTop, {5, 20}) == TRect{0, 0, 100, 20});
    CHECK(TakeAlignedBounds(rest, alBottom, {5, 20}) == TRect{0, 10, 100, 30});
    CHECK(TakeAlignedBounds(rest, alRight, {40, 5}) == TRect{60, 20, 100, 20});
    CHECK(TakeAlignedBounds(rest, alClient, {}) == TRect{0, 20, 60, 20});
}

TEST_CASE("a window too large for the screen keeps its top left corner on it")
{
    const TRect screen{-100, 0, 100, 100};
    CHECK(MovedInto({90, 90, 120, 110}, screen) == TRect{70, 80, 100, 100});
    CHECK(MovedInto(CenteredOn({300, 120}, screen), screen) == TRect{-100, 0, 200, 120});
}
