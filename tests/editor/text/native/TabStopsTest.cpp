#include "editor/base/Numbers.h"
#include "editor/text/TabStopList.h"
#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

TEST_CASE("tab stops repeat at the distance of the last two, and a refused list changes nothing")
{
    TTabStopList stops;
    stops.SetTabStops("4 10");
    for (const char* refused : {"0", "2,2", "3,6,5", "-4"})
        CHECK_THROWS_WITH(stops.SetTabStops(refused), "Invalid Tab Stop");
    CHECK_THROWS_AS(stops.SetTabStops("2,x"), EConvertError);
    CHECK(stops.GetTabStops() == "4 10");

    const struct
    {
        int Column, Prev, Next;
    } cases[] = {{0, 0, 4}, {4, 0, 10}, {5, 4, 10}, {10, 4, 16}, {11, 10, 16}, {16, 10, 22}, {17, 16, 22}};
    for (const auto& test : cases) {
        CAPTURE(test.Column);
        CHECK(stops.GetPrev(test.Column) == test.Prev);
        CHECK(stops.Get(test.Column) == test.Next);
    }
    CHECK(stops.Get(MaxInt) == MaxInt);

    stops.SetTabStops("");
    CHECK(stops.Get(0) == 8);
}

TEST_CASE("columns and characters convert into each other")
{
    const TTabStopList stops;
    const std::string_view line = "\tabcde\tf";
    CHECK(stops.GetRealString(line) == "        abcde   f");
    CHECK(stops.RealPosToPos(line, 0) == 7);
    CHECK(stops.RealPosToPos(line, 1) == 8);
    CHECK(stops.RealPosToPos(line, 9) == 18);
    CHECK(stops.PosToRealPos(line, 7) == TRealPos{0, 7, 7});
    CHECK(stops.PosToRealPos(line, 8) == TRealPos{1});
    CHECK(stops.PosToRealPos(line, 13) == TRealPos{6});
    CHECK(stops.PosToRealPos(line, 14) == TRealPos{6, 1, 2});
    CHECK(stops.PosToRealPos(line, 20) == TRealPos{11});
}
