#include "editor/control/FormattingMarks.h"

#include <doctest/doctest.h>

TEST_CASE("Formatting marks leave every character in its column")
{
    TTabStopList stops;
    CHECK(WithFormattingMarks("a\t", stops, {'.', '>', '$'}) == "a  >    $");
    CHECK(WithFormattingMarks("a b\tc", stops, {'.', '>', 0}) == "a.b >   c");
    CHECK(WithFormattingMarks("1234567\t8", stops, {'.', '>', 0}) == "1234567>8");
    CHECK(WithFormattingMarks("a b\tc", stops, {}) == "a b     c");
    CHECK(WithFormattingMarks("", stops, {'.', '>', '$'}) == "$");
}
