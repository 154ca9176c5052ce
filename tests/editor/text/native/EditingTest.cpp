#include "editor/base/Numbers.h"
#include "tests/editor/text/native/Document.h"

#include <doctest/doctest.h>

namespace {

using TEdit = void (*)(TDocument&);

constexpr TRizoSourceOptions kPlain = kDefaultSourceOptions;
constexpr TRizoSourceOptions kTabs = kPlain | TRizoSourceOptions{srUseTab, srOptimalFill};

constexpr TRizoSourceOptions With(TRizoSourceOption option, TRizoSourceOptions options = kPlain)
{
    return options | TRizoSourceOptions{option};
}

constexpr TRizoSourceOptions Without(TRizoSourceOption option)
{
    return kPlain - TRizoSourceOptions{option};
}

struct TCase
{
    TRizoSourceOptions Options;
    const char* Before;
    int Further; // columns that the caret first moves to the right
    TEdit Edit;
    const char* After;
};

constexpr TEdit kType = [](TDocument& d) { d.Type("x"); };
constexpr TEdit kDelete = [](TDocument& d) { d.DeleteString(1); };
constexpr TEdit kBackspace = [](TDocument& d) { d.DeleteLeft(); };
constexpr TEdit kBreak = [](TDocument& d) { d.BreakString(); };
constexpr TEdit kJoin = [](TDocument& d) { d.JoinStrings(); };
constexpr TEdit kLeft = [](TDocument& d) { d.MoveLeft(); };
constexpr TEdit kRight = [](TDocument& d) { d.MoveRight(); };
constexpr TEdit kDown = [](TDocument& d) { d.Navigate(0, 1); };
constexpr TEdit kStay = [](TDocument&) {};

constexpr TCase kCases[] = {
    {kPlain, "|", 0, kType, "x|"},
    {kPlain, "a|", 2, kType, "a  x|"},
    {kTabs, "|\tb", 3, kType, "   x|\tb"},
    {With(srBeyondEof), "a\n\n|", 0, kType, "a\n\nx|"},
    {kPlain, "a|bc\nd", 0, [](TDocument& d) { d.DeleteString(MaxInt); }, "a|\nd"},
    {kPlain, "a|\nb", 0, kDelete, "a|\nb"},
    {kTabs, "|\tb", 3, kDelete, "   |b"},
    {kPlain, "ab|c", 0, kBackspace, "a|c"},
    {kPlain, "|abc", 0, kBackspace, "|abc"},
    {kTabs, "a\t|b", 0, kBackspace, "a|b"},
    {kPlain, "a\n  b\n\n    c\n    |d", 0, kBackspace, "a\n  b\n\n    c\n  |d"},
    {Without(srBackUnindents), "a\n  |b", 0, kBackspace, "a\n |b"},
    {kTabs, "   a\n\t\t|b", 0, kBackspace, "   a\n   |b"},
    {kPlain, "|", 0, kBreak, "|\n"},
    {kPlain, "a |b", 0, kBreak, "a.|\nb"},
    {With(srLeaveTrailSpaces, kTabs), "|\tb", 3, kBreak, "|\t\nb"},
    {kPlain, "a|\nb", 2, kJoin, "a  |b"},
    {kPlain, "|a\nb", 0, kJoin, "|a\nb"},
    {kPlain, "a|", 0, kJoin, "a|"},
    {kPlain, "a|\nb", 0, [](TDocument& d) { d.AddString(1, "x"); }, "a\n|x\nb"},
    {kPlain, "a|", 0, [](TDocument& d) { d.AddString(0, "x"); }, "|x\na"},
    {kPlain, "|", 0, [](TDocument& d) { d.AddString(0, "x"); }, "|x"},
    {kTabs, "|a", 0, [](TDocument& d) { d.AutoIndentLine(true, 18); }, "\t\t  |a"},
    {kPlain, "|a", 0, [](TDocument& d) { d.AutoIndentLine(true, 2); }, "  |a"},

    {kPlain, "|a \1 \nb", 0, kDown, "a \1\n|b"},
    {kPlain, "|a", 0, kDown, "|a"},
    {With(srBeyondEof), "|a", 0, kDown, "a\n|"},
    {Without(srBeyondEol), "|ab", 9, kStay, "ab|"},
    {kPlain, "|a\nbc", 0, [](TDocument& d) { d.JumpTo(MaxInt, MaxInt); }, "a\nbc|"},
    {With(srAlwaysOnTabs, kTabs), "|\ta", 4, kStay, "|\ta"},
    {With(srAlwaysOnTabs, kTabs), "|\ta", 5, kStay, "\t|a"},
    {kTabs, "|\ta", 0, kRight, "\t|a"},
    {With(srMoveUpAtLineBegin), "ab\n|c", 0, kLeft, "ab|\nc"},
    {With(srMoveDownAtLineEnd), "a|\nb", 0, kRight, "a\n|b"},
    {With(srMoveDownAtLineEnd), "a|", 0, kRight, "a|"},
    {With(srBeyondEof), "ab\n\n|", 0, [](TDocument& d) { d.SetUsePages(true); }, "ab\n|"},
    {With(srBeyondEof), "ab\n|", 0, [](TDocument& d) { d.SetOptions(kPlain); }, "ab|"},
};

} // namespace

TEST_CASE("edits and caret moves; a read-only source keeps its text through all of them")
{
    for (const TCase& test : kCases) {
        CAPTURE(&test - kCases);
        TDocument document{test.Before, test.Options};
        document.Navigate(test.Further, 0);
        test.Edit(document);
        CHECK(document.Show() == test.After);

        TDocument locked{test.Before, test.Options};
        const AnsiString text = locked.GetStrings().GetText();
        locked.SetReadOnly(true);
        locked.Navigate(test.Further, 0);
        test.Edit(locked);
        CHECK(locked.GetStrings().GetText() == text);
        CHECK_FALSE(locked.Modified);
    }
}

TEST_CASE("an undo step is one update, a run of like updates, or a locked run")
{
    TDocument document;
    SUBCASE("grouped")
    {
        document.Type("ab");
        document.DeleteLeft();
        document.Type("cd");
    }
    SUBCASE("single")
    {
        document.SetOptions(Without(srGroupUndo));
        document.Type("a");
        const SourceUpdate update{document, oprInsert};
        document.Type("cd");
    }
    SUBCASE("locked")
    {
        document.SetOptions(Without(srGroupUndo));
        {
            const UndoLock lock{document};
            document.Type("a");
        }
        const UndoLock lock{document};
        document.Type("cx");
        document.DeleteLeft();
        document.Type("d");
    }
    document.Undo();
    CHECK(document.Show() == "a|");
    document.Redo();
    CHECK(document.Show() == "acd|");
    document.Undo();
    CHECK(document.Show() == "a|");
    document.MoveLeft();
    CHECK_FALSE(document.RedoAvailable());
}

// Blanks that fill the line up to the caret, or go when it leaves, and lines added below the last are edits as well.
TEST_CASE("undoing all gives back the text byte for byte, and redoing all the edited one")
{
    constexpr TEdit kIndent = [](TDocument& d) { d.AutoIndentLine(true, 6); };
    constexpr TCase kEdits[] = {
        {kPlain, "abc|", 3, kType, "abc   x|"},
        {kTabs, "\t|", 3, kType, "\t   x|"},
        {kPlain, "a|\nb", 2, kJoin, "a  |b"},
        {kPlain, "a|", 2, kIndent, "a     |   "},
        {kPlain, "ab  |\ncdefg", 0, kDown, "ab\ncdef|g"},
        {With(srBeyondEof), "a\n\n|", 0, kType, "a\n\nx|"},
        {kPlain, "|", 0, kType, "x|"},
        {kPlain, "|", 0, kBreak, "|\n"},
    };
    for (const TCase& test : kEdits) {
        for (const TRizoSourceOptions history : {TRizoSourceOptions{}, TRizoSourceOptions{srUndoOnlyChanges}}) {
            CAPTURE(&test - kEdits);
            CAPTURE(history.ToBits());
            TDocument document{test.Before, test.Options | history};
            const AnsiString before = document.GetStrings().GetText();
            document.Navigate(test.Further, 0);
            test.Edit(document);
            const AnsiString after = document.GetStrings().GetText();
            CHECK(document.Show() == test.After);
            while (document.UndoAvailable())
                document.Undo();
            CHECK(document.GetStrings().GetText() == before);
            while (document.RedoAvailable())
                document.Redo();
            CHECK(document.GetStrings().GetText() == after);
        }
    }
}

TEST_CASE("with srUndoOnlyChanges undo passes over caret moves")
{
    TDocument document{"a|b\ncd", With(srUndoOnlyChanges)};
    document.DeleteString(1);
    document.JumpTo(2, 1);
    document.Undo();
    CHECK(document.Show() == "a|b\ncd");
    CHECK_FALSE(document.UndoAvailable());
}

TEST_CASE("a change that was not recorded ends the history")
{
    TDocument document;
    document.Type("abc");
    SUBCASE("made in the lines")
    {
        document.GetStrings().Put(0, "\tx");
        CHECK(document.Show() == "|        x");
    }
    SUBCASE("made without srAllowUndo")
    {
        document.SetOptions(Without(srAllowUndo));
        document.DeleteLeft();
        document.SetOptions(kPlain);
    }
    CHECK_FALSE(document.UndoAvailable());
}

TEST_CASE("without highlighting, token words follow their characters and come back with undo")
{
    TDocument document{"a|bc", Without(srHighlightUrls)};
    document.UpdateStringData({1, 0}, TTokenString{5, 6});
    document.BreakString();
    CHECK(document.GetStrings().GetStrData(1) == TTokenString{5, 6});
    document.Undo();
    document.DeleteString(1);
    CHECK(document.GetStrings().GetStrData(0) == TTokenString{kNoToken, 6});
    document.Undo();
    CHECK(document.GetStrings().GetStrData(0) == TTokenString{kNoToken, 5, 6});
    document.Undo();
    CHECK(document.GetStrings().GetData(0, 2) == kNoToken);

    // A tab counts among the trailing blanks that an undo puts back.
    TDocument tabs{"ab|\t", kTabs - TRizoSourceOptions{srHighlightUrls}};
    tabs.UpdateStringData({2, 0}, TTokenString{5});
    tabs.Type(" ");
    tabs.JumpTo(12, 0);
    tabs.Type("x");
    for (int step = 0; step < 3; ++step)
        tabs.Undo();
    CHECK(tabs.Show() == "ab|\t");
    CHECK(tabs.GetStrings().GetStrData(0) == TTokenString{kNoToken, kNoToken, 5});
}

TEST_CASE("bookmarks and line styles stay with their text")
{
    // The caret's position holds bookmark 0; bookmark 1 is on the "d", 2 on the "f".
    const struct
    {
        const char* Text;
        TEdit Edit;
        TPoint Marks[3];
        int StyledLine;
    } cases[] = {
        {"a|bcd\nef", kType, {{2, 0}, {4, 0}, {1, 1}}, 1},
        {"a|bcd\nef", [](TDocument& d) { d.DeleteString(3); }, {{1, 0}, {1, 0}, {1, 1}}, 1},
        {"a|bcd\nef", kBreak, {{0, 1}, {2, 1}, {1, 2}}, 2},
        {"abcd|\nef", kType, {{5, 0}, {3, 0}, {1, 1}}, 1},
        {"abcd|\nef", kJoin, {{4, 0}, {3, 0}, {5, 0}}, 0},
    };
    for (const auto& test : cases) {
        CAPTURE(&test - cases);
        TDocument document{test.Text};
        document.SetBookMark(0, document.GetCurrentPosition());
        document.SetBookMark(1, {3, 0});
        document.SetBookMark(2, {1, 1});
        document.SetLineStyle(1, 7);
        test.Edit(document);
        for (int number = 0; number < 3; ++number) {
            TPoint mark;
            document.FindBookMark(number, mark);
            CHECK(mark == test.Marks[number]);
        }
        CHECK(document.GetLineStyle(test.StyledLine) == 7);
    }
}

// Such blanks take or give back no column that a mark could stand on.
TEST_CASE("blanks that fill a line up to the caret or go from its end move no bookmark, nor do their undos")
{
    const struct
    {
        const char* Text;
        int Further;
        TEdit Edit;
    } cases[] = {{"abc|", 4, kType}, {"abc  |\nd", 0, kDown}};
    for (const auto& test : cases) {
        CAPTURE(&test - cases);
        TDocument document{test.Text};
        document.SetBookMark(1, {6, 0});
        document.Navigate(test.Further, 0);
        test.Edit(document);
        TPoint mark;
        CHECK((document.FindBookMark(1, mark) && mark == TPoint{6, 0}));
        while (document.UndoAvailable())
            document.Undo();
        CHECK((document.FindBookMark(1, mark) && mark == TPoint{6, 0}));
    }
}

TEST_CASE("setting, toggling and going to marks")
{
    TDocument document{"|a\nbc"};
    const TListener editor{document};
    document.SetLineBookMark(0, 3);
    document.SetBookMark(-1, {});
    document.ToggleBookMark(3, {1, 1});
    CHECK(document.GetLineBookMark(0) == -1);
    CHECK(editor.Changes.back().Lines == TIndexRange{0, 1});
    CHECK(document.MaxBookMarkNumber() == 3);

    document.GoToBookmark(3);
    CHECK(document.Show() == "a\nb|c");
    CHECK(editor.Changes.back().JumpedToBookmark);
    document.ToggleBookMark(3, {0, 1});
    CHECK(document.MaxBookMarkNumber() == -1);

    document.ToggleLineStyle(1, 1);
    document.ToggleLineStyle(1, 2);
    CHECK(document.GetLineStyle(1) == 2);
    document.ToggleLineStyle(1, 2);
    CHECK(document.GetLineStyle(1) == -1);
}
