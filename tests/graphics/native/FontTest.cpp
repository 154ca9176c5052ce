#include "toolkit/graphics/Font.h"

#include "toolkit/core/Exception.h"
#include "toolkit/graphics/Pen.h"

#include <doctest/doctest.h>

TEST_CASE("A font's size in points survives being kept as a height in pixels")
{
    TFont font;
    font.SetSize(10);
    CHECK(font.GetHeight() == -13);
    for (int points = 1; points <= 72; ++points) {
        font.SetSize(points);
        CHECK(font.GetSize() == points);
    }
}

TEST_CASE("A font tells of real changes only, and of an assignment once")
{
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    font.SetColor(font.GetColor());
    font.Assign(TFont{});
    CHECK(changes == 0);

    TFont other;
    other.SetName("Courier New");
    other.SetStyle({fsBold});
    font.Assign(other);
    CHECK(changes == 1);
    CHECK(font.GetData() == other.GetData());
    CHECK_THROWS_AS(font.Assign(TPen{}), EConvertError);
}
