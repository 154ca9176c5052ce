#include "editor/base/StringUtils.h"

#include "editor/base/Links.h"

#include <doctest/doctest.h>

using namespace Rizoutils;

TEST_CASE("substrings are found from a position in either direction")
{
    CHECK(FindPos("ab", "ab", -3) == 1);
    CHECK(FindPos("ab", "ab", 2) == 0);
    CHECK(FindPos("", "ab", 1) == 0);
    CHECK(FindBackPos("ab", "ab ab", 99) == 4);
    CHECK(FindBackPos("ab", "ab ab", 4) == 4);
    CHECK(FindBackPos("ab", "ab ab", 3) == 1);
    CHECK(FindBackPos("ab", "ab ab", 0) == 0);
}

TEST_CASE("keys compare by their codes, with only the Latin letters folded")
{
    CHECK(CompareTextEx("While", "wHILE") == 0);
    CHECK(CompareTextEx("я", "Я") > 0);
    CHECK(CompareStrEx("я", "z") > 0);
    CHECK(CompareStrEx("do", "double") == -4);
}

TEST_CASE("trimming and quoting stop where they should")
{
    CHECK(RemoveLastLineEnd("a\r\n\r\n") == "a\r\n");
    CHECK(TrimRightEx("я\1 \t") == "я\1");
    CHECK(TrimWord(" (it's), ") == "it's");
    CHECK(TrimWord("?! ").empty());
    CHECK(GetFirstValidChar("  \ta") == 3);
    CHECK(GetFirstValidChar("  ") == 3);
    CHECK(AddQuotes("") == "\"\"");
    CHECK(AddQuotes("a'") == "a'");
    CHECK(RemoveQuotes("'").empty());
    CHECK(RemoveQuotes("'a\"") == "a");
}

TEST_CASE("bytes survive their hexadecimal form")
{
    const AnsiString bytes{"\0\x7F\xFE", 3};
    CHECK(StringToHex(bytes) == "007FFE");
    CHECK(HexToString("007fFE1") == bytes);
}

TEST_CASE("addresses are told from other words")
{
    for (const char* link : {"www.a", "Http://a", "mailto:", "a@b.c", "a.b@_."})
        CHECK_MESSAGE(IsHyperString(link), link);
    for (const char* word : {"", "www", "a@b@c.d", "a.b@", "a.b@c", "a@.c"})
        CHECK_FALSE_MESSAGE(IsHyperString(word), word);

    // Never handed to the shell in a form that it could take for a program's name.
    CHECK(ShellAddress("WWW.a.com") == "http://WWW.a.com");
    CHECK(ShellAddress("ftp://a.com") == "ftp://a.com");
    CHECK(ShellAddress("mailto:a@b.com") == "mailto:a@b.com");
}
