#include "tests/editor/control/Typist.h"

TEST_CASE_FIXTURE(TTypist, "keys move the caret and select")
{
    static constexpr TTypingCase kCases[] = {
        {"a|b\ncd", "<Up><Down><Down>", "ab\nc|d"},
        {"a|b", "<Down>", "ab\n~|", {srBeyondEof}},
        {"abc|d\nx\nefgh", "<Down><Down>", "abcd\nx\ne|fgh", {srBeyondEol}},
        {"abc|d\nx\nefgh", "<Down><Down>", "abcd\nx\nefg|h", {srBeyondEol}, {eoKeepColumn}},
        // Typing, and a move that has nowhere to go, both give up the column.
        {"abc|d\n\nefgh", "<Down>x<Down>", "abcd\nx\ne|fgh", {srBeyondEol}, {eoKeepColumn}},
        {"abc|d\nx\nefgh", "<Down><End><Down>", "abcd\nx\ne|fgh", {srBeyondEol}, {eoKeepColumn}},
        // The short line scrolls the window sideways.
        {"abcdefghijklmnopqrstuvwxy|z\n\nabcdefghijklmnopqrstuvwxyz",
         "<Down><Down>",
         "abcdefghijklmnopqrstuvwxyz\n\nabcdefghijklmnopqrstuvwxy|z",
         {srBeyondEol},
         {eoKeepColumn}},
        {"|\tab", "<Right><Right>", "\ta|b", {srUseTab}},

        {"one  two|", "<C-Left>", "one  |two"},
        {"one  |two", "<C-Left><C-Left>", "|one  two"},
        {"one~~|", "<C-Left>", "|one"},
        {"one\n  |two", "<C-Left>", "one|\n  two"},
        {"o|ne  two\nx", "<C-Right>", "one  |two\nx"},
        {"one|\ntwo", "<C-Right><C-Right><C-Right>", "one\ntwo|"},
        {"|a\1\1b", "<C-Right><C-Right>", "a\1|\1b"},
        {"a\1\1b|", "<C-Left><C-Left>", "a\1|\1b"},

        {"|ab  ", "<End>", "ab|  "},
        {"|ab  ", "<End>", "ab  |", {srLeaveTrailSpaces}},
        {"ab\n  c|d", "<Home>", "ab\n|  cd"},
        {"|ab\n\tcd", "<C-End>", "ab\n\tcd|", {srUseTab}},
        {"ab\nc|d", "<C-Home>", "|ab\ncd"},
        {"a[b\nc]d|", "<C-Q><B>", "a[|b\nc]d", {}, {eoPersistentBlocks}},
        {"|a[b\nc]d", "<C-Q><C-K>", "ab\nc|d"},

        {"a|bc\ndef", "<S-Right><S-Down>", "a[bc\nde|]f"},
        {"ab|c", "<S-Right><S-Left><S-Left>", "a[|b]c"},
        {"a|bc\ndef", "<S-End><Left>", "ab|c\ndef"},
        {"|abc\ndef", "<A-S-Right><A-S-Down>", "{abc\nd|e}f"},
        {"", "<Up><Down><PgDn><PgUp><C-Right><C-Left><End><C-End><C-PgDn>", "|"},
    };
    Check(kCases);
}

TEST_CASE_FIXTURE(TTypist, "under word wrap the keys go by rows")
{
    Edit.SetWordWrap(true);
    static constexpr TTypingCase kCases[] = {
        {"aa|aaaaaaa bbbbbbbb cccccc\nend", "<Down>", "aaaaaaaaa bbbbbbbb cc|cccc\nend"},
        {"aa|aaaaaaa bbbbbbbb cccccc\nend", "<Down><Down><Down>", "aaaaaaaaa bbbbbbbb cccccc\nen|d"},
        {"aaaaaaaaa bbbbbbbb cc|cccc", "<Home>", "aaaaaaaaa bbbbbbbb |cccccc"},
        // The end of a row is the start of the next, yet the caret stays on its own.
        {"aa|aaaaaaa bbbbbbbb cccccc", "<End><End>", "aaaaaaaaa bbbbbbbb |cccccc"},
        {"aa|aaaaaaa bbbbbbbb cccccc", "<End><S-Home>", "[|aaaaaaaaa bbbbbbbb ]cccccc"},
        {"aa|aaaaaaa bbbbbbbb cccccc", "<C-PgDn>", "aaaaaaaaa bbbbbbbb |cccccc"},
    };
    Check(kCases);

    SetScene("aaaaaaaaa bbbbbbbb cc|cccc");
    Edit.ProcessBlock(cmdSelectRow);
    CHECK(GetScene() == "aaaaaaaaa bbbbbbbb [cc|cccc]");
}

TEST_CASE_FIXTURE(TTypist, "vertical moves pass over a fold and leave it shut")
{
    Edit.SetSourceOptions(kDefaultSourceOptions | TRizoSourceOptions{srAllowHiddenLines});
    SetText(NumberedLines(5));
    for (const int head : {0, 3}) {
        Edit.GetLines().SetVisible(head + 1, false);
        Edit.GetLines().SetCollapsed(head, true);
    }
    Source.JumpTo(2, 0);
    Type("<Down>");
    CHECK(Edit.GetCurrentPosition() == TPoint{2, 2});
    Type("<Down><Down><PgDn><C-PgDn>");
    CHECK(Edit.GetCurrentPosition() == TPoint{2, 3});
    CHECK(Edit.GetLines().GetHiddenCount() == 2);
}

TEST_CASE_FIXTURE(TTypist, "paging keeps the caret's place on the screen and reaches both ends")
{
    SUBCASE("plain") {}
    SUBCASE("with a window that is kept full")
    {
        Edit.SetHideScrollBars(true);
    }
    SUBCASE("wrapped")
    {
        Edit.SetWordWrap(true);
    }
    SetText(NumberedLines(50));
    Source.JumpTo(2, 3);

    Type("<PgDn><PgDn><PgDn><PgUp>");
    CHECK(Edit.GetWindowLine() == 2 * (kRows - 1));
    CHECK(Edit.GetCurrentPosition() == TPoint{2, 3 + 2 * (kRows - 1)});
    Type("<PgDn><PgDn><PgDn><PgDn><PgDn>");
    CHECK(Edit.GetCurrentPosition() == TPoint{2, 49});
    CHECK(Edit.IsCurrentLineVisble());
    Type("<PgUp><PgUp><PgUp><PgUp><PgUp><PgUp>");
    CHECK(Edit.GetCurrentPosition() == TPoint{2, 0});

    // A caret that was scrolled out of sight goes on from where it is.
    Edit.SetWindowLine(30);
    Type("<PgDn><PgDn>");
    CHECK(Edit.GetCurrentPosition() == TPoint{2, 2 * (kRows - 1)});
}

TEST_CASE_FIXTURE(TTypist, "paging through sheets passes every gap")
{
    Edit.SetPageType(ptPageLayout);
    SetText(NumberedLines(150));
    for (const auto& [keys, goal] : {std::pair{"<PgDn>", 149}, std::pair{"<PgUp>", 0}}) {
        for (int presses = 0; presses < 40 && Edit.GetCurrentPosition().Y != goal; ++presses)
            Type(keys);
        CHECK(Edit.GetCurrentPosition() == TPoint{0, goal});
    }
}

TEST_CASE_FIXTURE(TTypist, "some keys move the window, or go by it")
{
    SetText(NumberedLines(50));
    Source.JumpTo(1, 5);
    Type("<C-Down><C-Down><C-Down><C-Up>");
    CHECK(Edit.GetWindowLine() == 2);
    CHECK(Edit.GetCurrentPosition() == TPoint{1, 5});
    Type("<C-PgDn>");
    CHECK(Edit.GetCurrentPosition() == TPoint{1, 1 + kRows});
    Type("<C-PgUp>");
    CHECK(Edit.GetCurrentPosition() == TPoint{1, 2});

    Edit.SetHideCaret(true);
    Type("<Down><Right><C-Right>");
    CHECK(TPoint{Edit.GetWindowChar(), Edit.GetWindowLine()} == TPoint{2, 3});
    CHECK(Edit.GetCurrentPosition() == TPoint{1, 2});

    Edit.SetKeyMapping(kmBrief);
    Source.JumpToLine(30);
    Type("<C-C>");
    CHECK(Edit.GetWindowLine() == 30 - (kRows - 1) / 2);
}
