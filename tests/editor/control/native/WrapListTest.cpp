#include "editor/control/WrapList.h"

#include <doctest/doctest.h>

#include <string>

namespace {

std::string Wrapped(std::string_view line, int room)
{
    std::string rows;
    for (int start = 0, end = 0; end != MaxInt; start = end) {
        end = Rizowrap::FindRowEnd(line, start, room, TCharSet{" "});
        rows += Format("[%s]", line.substr(start, end - start));
    }
    return rows;
}

} // namespace

TEST_CASE("Rows break after a delimiter, before an object, or inside a word that is too long")
{
    CHECK(Wrapped("", 5) == "[]");
    CHECK(Wrapped("ab cd", 5) == "[ab cd]");
    CHECK(Wrapped("ab cde", 5) == "[ab ][cde]");
    CHECK(Wrapped("ab cd ef", 5) == "[ab cd ][ef]");
    CHECK(Wrapped("ab cd ", 5) == "[ab cd ]");
    CHECK(Wrapped("abcdefghijk", 5) == "[abcde][fghij][k]");
    CHECK(Wrapped("abc\1xyz", 5) == "[abc][\1xyz]");
    CHECK(Wrapped("abc", -2) == "[a][b][c]");
}

TEST_CASE("The wrap list grows on demand and counts one row for each line below the text")
{
    constexpr int kLines = 1000;
    TRizoWrapList list;
    list.OnUpdate = [&](TObject*, int first, int last) {
        for (int line = first; line <= std::min(last, kLines - 1); ++line)
            list.ReplaceLines(line, line, std::vector<TTextRow>{{line, 10, 0}, {line, MaxInt, 10}});
    };

    CHECK(list.PointToWrapPoint({10, 3}, false) == TPoint{0, 7});
    CHECK(list.PointToWrapPoint({10, 3}, true) == TPoint{10, 6});
    CHECK(list.PointToWrapPoint({MaxInt, 3}, false) == TPoint{MaxInt, 7});
    CHECK(list.GetLastLine() == 3 + Rizowrap::cDefaultWrapDelta);

    CHECK(list.WrapPointToPoint({2, 1201}) == TPoint{12, 600});
    CHECK(list.IndexFromPoint({0, kLines}, false) == -1);
    CHECK(list.PointToWrapPoint({4, kLines + 2}, false) == TPoint{4, 2 * kLines + 2});
    CHECK(list.WrapPointToPointEx({4, 2 * kLines + 2}) == TPoint{4, kLines + 2});
    CHECK(list.WrapPointToPoint({4, MaxInt}) == TPoint{14, kLines - 1});

    list.ReplaceLines(1, 2, std::vector<TTextRow>{{.Line = 1}, {.Line = 2}});
    CHECK(list.IndexFromPoint({15, 3}, false) == 5);
}
