#include "toolkit/core/Strings.h"

#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

#include <climits>

namespace {

template <class Text>
AnsiString Joined(const std::vector<Text>& parts)
{
    AnsiString joined;
    for (const Text& part : parts)
        joined += Format("<%s>", part);
    return joined;
}

} // namespace

TEST_CASE("only the Ansi routines know the Russian alphabet")
{
    CHECK(AnsiUpperCase("ёжик z1") == "ЁЖИК Z1");
    CHECK(AnsiLowerCase("ЁЖИК Z1") == "ёжик z1");
    CHECK(UpperCase("ёж z") == "ёж Z");
    CHECK(AnsiSameText("Ёж", "ёЖ"));
    CHECK_FALSE(SameText("Ёж", "ёЖ"));

    const std::string_view ordered[] = {"", "a", "AB", "z", "Е", "ё", "Ж", "я"};
    for (std::size_t i = 1; i < std::size(ordered); ++i) {
        CHECK(AnsiCompareText(ordered[i - 1], ordered[i]) < 0);
        CHECK(AnsiCompareText(ordered[i], ordered[i - 1]) > 0);
    }
}

TEST_CASE("every character survives the way through Unicode")
{
    for (int code = 0; code <= UCHAR_MAX; ++code)
        CHECK(WideToAnsi(AnsiToWide(static_cast<char>(code))) == static_cast<char>(code));
    const AnsiString narrow = WideToAnsi(L"Яё№中");
    CHECK(narrow == "Яё№?");
}

TEST_CASE("texts are split and replaced")
{
    CHECK(Joined(SplitLines("a\r\nb\rc\n\nd\r\n")) == "<a><b><c><><d>");
    CHECK(Joined(SplitWords(", a,,b c ", TCharSet{", "})) == "<a><b><c>");
    CHECK(Joined(SplitCommaText(R"(a b, "c,""d""",,e,)")) == R"(<a><b><c,"d"><><e><>)");
    CHECK(Joined(SplitCommaText("\"open")) == "<open>");
    CHECK(ReplaceStr("aaa", "aa", "a") == "aa");
    CHECK(ReplaceStr("abc", "", "x") == "abc");
    CHECK(Trim("\t я \r\n") == "я");
}

TEST_CASE("a text is a number only as a whole and only if it fits")
{
    CHECK(TryStrToInt(" +12 ") == 12);
    CHECK(TryStrToInt("-2147483648") == INT_MIN);
    CHECK(TryStrToInt("fF", 16) == 255);
    for (const char* text : {"", "-", "+-1", "1x", "1 2", "2147483648", "99999999999999999999"})
        CHECK_MESSAGE(!TryStrToInt(text), text);
    for (const char* text : {"", "1,5", "nan", "1e", "1e99999"})
        CHECK_MESSAGE(!TryStrToFloat(text), text);
    CHECK_THROWS_AS(StrToInt("x"), EConvertError);
}

TEST_CASE("Format reads each argument at its own width, and refuses one that doesn't fit")
{
    CHECK(Format("%08X %u %d", -1, -1, 0xFFFFFFFFU) == "FFFFFFFF 4294967295 -1");
    CHECK(Format("%d", 1LL << 40) == "1099511627776");
    CHECK(Format("[%-4s|%4.2s|%*d|%c]", "a", AnsiString{"xyz"}, 3, 7, 'c') == "[a   |  xy|  7|c]");
    CHECK(Format("%.2f%%", 12.5) == "12.50%");
    CHECK_THROWS_AS(Format("%s", 1), EConvertError);
    CHECK_THROWS_AS(Format("%d %d", 1), EConvertError);
    CHECK_THROWS_AS(Format("%n", 1), EConvertError);
    CHECK_THROWS_AS(Format("50%"), EConvertError);
}
