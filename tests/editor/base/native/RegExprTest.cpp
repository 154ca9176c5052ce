#include "editor/base/RegExpr.h"

#include "tests/support/Damage.h"
#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

#include <vector>

namespace {

constexpr int kNoMatch = -1;

// Rows of masks, subjects and what a second engine found in them, which make_regexpr_table.py beside this file writes.
// It says which constructs the table leaves out, and why.
constexpr std::string_view kSecondEngineTable =
#include "tests/editor/base/native/RegExprTable.inc"
    ;

struct TMatchCase
{
    std::string_view Mask;
    std::string_view Text;
    int Length;
};

constexpr TMatchCase kMatches[] = {
    {"[0-9][0-9]*", "123a", 3},
    {"0X[0-9A-F]+", "0xfF;", 4},
    {"0X[0-9A-F]+", "0x", kNoMatch},
    {"#32*", "   a", 3},
    {"#32*", "a", 1},
    {"1{\\.[0-9]+}|e", "1.25e", 5},
    {"1{\\.[0-9]+}|e", "1e", 2},
    {"1{\\.[0-9]+}|e", "1.e", kNoMatch},
    {"ab|", "abb", 2},
    {"ab|", "b", kNoMatch},
    {"a*ab", "aaab", 4},
    {".*x", "axbxc", 4},
    {"{a{bc}*}+d", "abcbcaad", 8},
    {"{a*}*b", "aab", 3},
    {"{a|}+b", "b", kNoMatch},
    {"^a$", "a", 1},
    {"a$", "ab", kNoMatch},
    {"a^", "a", kNoMatch},
    {"[\\]\\-\\n]+", "]-\\nx", 4},
    {"[#1-#255]*", "я ы", 3},
    {"[^\\*]*", "ab*", 2},
    {"[[-{]+", "aZ_", 3},
    {"\\*[^/]", "*", 1},
    {"a..", "a", kNoMatch},
    {"я", "Я", kNoMatch},
    {"!a", "b", 1},
    {"!a", "a", kNoMatch},
    {"x!{ab}*", "x12ab", 3},
};

// The text lies in a block of exactly its size, so that the sanitizer sees a read past its end.
int MatchLength(TRizoRegExpr& expression, std::string_view text)
{
    const std::vector<char> block(text.begin(), text.end());
    int length = 0;
    return expression.StringMatch({block.data(), block.size()}, true, length) ? length : kNoMatch;
}

// The fields of one row of the table that a second engine wrote, with its %HH escapes undone.
std::vector<AnsiString> TableFields(std::string_view row)
{
    std::vector<AnsiString> fields{{}};
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '\t')
            fields.emplace_back();
        else if (row[i] == '%')
            fields.back() += static_cast<char>(TryStrToInt(row.substr(std::exchange(i, i + 2) + 1, 2), 16).value_or(0));
        else
            fields.back() += row[i];
    }
    return fields;
}

AnsiString Found(std::string_view mask, std::string_view text, int pos, bool forward)
{
    int length = -1;
    const bool found = TRizoRegExpr{mask, true}.FindString(text, pos, forward, length);
    return Format("%s %d+%d", found ? "at" : "none", pos, length);
}

} // namespace

TEST_CASE("a mask matches at the start of the text")
{
    for (const TMatchCase& test : kMatches) {
        TRizoRegExpr expression{test.Mask, false};
        CHECK_MESSAGE(MatchLength(expression, test.Text) == test.Length, AnsiString{test.Mask});
    }

    int length = 0;
    CHECK_FALSE(TRizoRegExpr{"a", true}.StringMatch("A", true, length));
    CHECK_FALSE(TRizoRegExpr{"^a", true}.StringMatch("a", false, length));
}

TEST_CASE("a bad mask is refused with the place where it went wrong")
{
    const std::pair<std::string_view, int> masks[] = {{"#", 1},   {"{a", 2}, {"a}b", 2},  {"[]a", 2},
                                                      {"[ab", 3}, {"*a", 1}, {"^*", 2},   {"a\\", 2},
                                                      {"a**", 3}, {"a!", 2}, {"[-a]", 2}, {"#256", 4}};
    for (const auto& mask : masks) {
        const AnsiString message = Format("%s is invalid mask at (%d)", mask.first, mask.second);
        CHECK_THROWS_WITH_AS(TRizoRegExpr(mask.first, true), message.c_str(), Exception);
    }
}

TEST_CASE("a search goes either way and finds the ends of a line")
{
    CHECK(Found("[0-9]+", "a12 b345", 1, true) == "at 2+2");
    CHECK(Found("[0-9]+", "a12 b345", 4, true) == "at 6+3");
    CHECK(Found("b[0-9]", "b1 b2 b3", 6, false) == "at 4+2");
    CHECK(Found("^b", "b1 b2", 99, false) == "at 1+1");
    CHECK(Found("^b", "b1 b2", 2, true) == "none 0+0");
    CHECK(Found("$", "abc", 1, true) == "at 4+0");
    CHECK(Found("$", "abc", 3, false) == "none 0+0");
    CHECK(Found("$", "abc", 4, false) == "at 4+0");
    CHECK(Found("z*", "ab", 3, true) == "at 3+0");
    CHECK(Found(".", "ab", 3, true) == "none 0+0");
    CHECK(Found("a[^b]", "xa", 1, true) == "at 2+1");
    CHECK(Found("!b", "bb", 3, false) == "none 0+0");
    CHECK(Found("^", "ab", 0, false) == "none 0+0");
    CHECK(Found("b", "ab", 5, true) == "none 0+0");
    CHECK(Found("^$", "", 1, true) == "at 1+0");
    CHECK(Found("a*", "", 1, true) == "at 1+0");
}

// What our engine makes of one row: "f" and "b" search forward from the start and backward from the end, "a" matches
// at the start alone, where a match that consumes nothing counts as one character.
AnsiString TableResult(std::string_view search, std::string_view mask, std::string_view text)
{
    TRizoRegExpr expression{mask, search[1] == 'c'};
    int pos = search[0] == 'b' ? Length(text) + 1 : 1;
    int length = -1;
    const bool found = search[0] == 'a' ? expression.StringMatch(text, true, length)
                                        : expression.FindString(text, pos, search[0] == 'f', length);
    return found ? Format("%d+%d", pos, length) : "none";
}

TEST_CASE("a search finds what a second engine finds")
{
    int rows = 0;
    for (const std::string_view row : SplitLines(kSecondEngineTable)) {
        if (row.starts_with("#"))
            continue;
        const std::vector<AnsiString> field = TableFields(row);
        REQUIRE((field.size() == 5 && field[0].size() == 2));
        const int length = StrToInt(field[4]);
        const AnsiString expected =
            field[3] == "0" ? "none" : Format("%s+%d", field[3], field[0][0] == 'a' ? std::max(length, 1) : length);
        CHECK_MESSAGE(TableResult(field[0], field[1], field[2]) == expected,
                      Format("%s on \"%s\", %s", field[1], field[2], field[0]));
        ++rows;
    }
    CHECK(rows > 1000);
}

TEST_CASE("nested repetitions and long texts take neither for ever nor the stack")
{
    CHECK(Found("{{a*}*{a+}+}*b", AnsiString(20'000, 'a'), 1, true) == "none 0+0");

    constexpr int kDepth = 20'000;
    AnsiString deep = AnsiString(kDepth, '{') + "a";
    for (int i = 0; i < kDepth; ++i)
        deep += "}|";
    CHECK(Found(deep, "a", 1, true) == "at 1+1");
}

TEST_CASE("a damaged mask is refused, or matches within the text")
{
    std::mt19937 random{1};
    for (int round = 0; round < 20'000; ++round) {
        const TMatchCase& good = kMatches[random() % std::size(kMatches)];
        const AnsiString mask = Damaged(Format("%s%s", good.Mask, good.Mask), "{}[]*+|!\\#^$.-0a", random);
        const AnsiString text = Damaged(Format("%s%s", good.Text, good.Text), "ab1", random);
        INFO(mask, " on ", text);
        try {
            TRizoRegExpr expression{mask, round % 2 == 0};
            REQUIRE(MatchLength(expression, text) <= std::max(Length(text), 1));
            int pos = round % 7;
            int length = 0;
            expression.FindString(text, pos, round % 3 != 0, length);
            REQUIRE((length >= 0 && pos + length <= Length(text) + 1));
        } catch (const Exception& error) {
            const std::string_view message{error.what()};
            REQUIRE((message.starts_with(mask.c_str()) && message.find(" is invalid mask at (") != message.npos));
        }
    }
}
