// The mouse in the text, on the gutter and on links.
#include "tests/editor/control/EditFixture.h"
#include "toolkit/controls/Screen.h"

namespace {

struct TMouseFixture : TEditFixture
{
    void Press(TPoint point, TShiftState held = {}) { Mouse(WM_LBUTTONDOWN, point, held | TShiftState{ssLeft}); }
    void MoveTo(TPoint point, TShiftState held = {}) { Mouse(WM_MOUSEMOVE, point, held | TShiftState{ssLeft}); }
    void Release(TPoint point, TShiftState held = {}) { Mouse(WM_LBUTTONUP, point, held); }
    void Mouse(UINT msg, TPoint point, TShiftState held) { SendMouse(Edit, msg, CellOf(point), held); }

    void Drag(const std::vector<TPoint>& way, TShiftState held = {})
    {
        Press(way.front(), held);
        for (const TPoint point : way)
            MoveTo(point, held);
        Release(way.back(), held);
    }

    void Include(TRizoZidezaOptions options) { Edit.SetOptions(Edit.GetOptions() | options); }
};

constexpr std::string_view kText = "one two three\nfour five\nsix";

} // namespace

TEST_CASE_FIXTURE(TMouseFixture, "a drag selects from where the button went down to the mouse")
{
    const struct
    {
        const char* Name;
        TRizoZidezaOptions Options;
        TShiftState Held;
        std::vector<TPoint> Way;
        const char* Selected;
        TPoint Caret;
    } cases[] = {
        {"a click", {}, {}, {{5, 1}}, "", {5, 1}},
        {"forward", {}, {}, {{5, 0}, {2, 1}}, "wo three\r\nfo", {2, 1}},
        {"back across the anchor", {}, {}, {{5, 0}, {2, 1}, {1, 0}}, "ne t", {1, 0}},
        {"back to the anchor", {}, {}, {{5, 0}, {2, 1}, {5, 0}}, "", {5, 0}},
        {"below the text", {}, {}, {{1, 2}, {3, 7}}, "ix", {3, 2}},
        {"columns", {}, {ssAlt}, {{5, 0}, {3, 1}}, " tw\r\nr f", {3, 1}},
        {"words to the right", {eoWordSelection}, {}, {{1, 0}, {5, 0}}, "one two", {7, 0}},
        {"words to the left", {eoWordSelection}, {}, {{10, 0}, {5, 0}}, "two three", {4, 0}},
        {"within one word", {eoWordSelection}, {}, {{9, 0}, {11, 0}}, "hr", {11, 0}},
        {"words, and a step back", {eoWordSelection}, {}, {{1, 0}, {11, 0}, {10, 0}}, "one two th", {10, 0}},
    };
    for (const auto& test : cases) {
        INFO(std::string{test.Name});
        SetText(kText);
        Edit.SetOptions(kDefaultEditOptions | test.Options);
        Drag(test.Way, test.Held);
        CHECK(Edit.GetSelText() == test.Selected);
        CHECK(Edit.GetCurrentPosition() == test.Caret);
    }
}

TEST_CASE_FIXTURE(TMouseFixture, "double clicks, Shift and the right button")
{
    SetText(kText);
    DoubleClickAt(Edit, CellOf({5, 0}));
    CHECK(Edit.GetSelText() == "two");

    ClickAt(Edit, CellOf({1, 1}), mbRight);
    CHECK(Edit.GetCurrentPosition() == TPoint{7, 0});
    Include({eoMoveOnRightClick, eoDblClickLine});
    ClickAt(Edit, CellOf({1, 1}), mbRight);
    CHECK(Edit.GetCurrentPosition() == TPoint{1, 1});
    CHECK(Edit.GetSelText() == "two");

    int reports = 0;
    Edit.OnSelectionChanged = [&](TObject*) { reports += Edit.GetSelText() == "our fi" ? 1 : 0; };
    ClickAt(Edit, CellOf({7, 1}), mbLeft, {ssShift});
    CHECK(Edit.GetSelText() == "our fi");
    CHECK(reports == 1);

    bool dragging = false;
    Edit.OnStartDrag = [&](TObject*) { dragging = true; };
    ClickAt(Edit, CellOf({3, 1}), mbLeft, {ssShift});
    CHECK(dragging);
    CHECK(Edit.GetSelText() == "our fi");

    DoubleClickAt(Edit, CellOf({5, 0}));
    CHECK(Edit.GetSelRect() == TRect{0, 0, 0, 1});
}

TEST_CASE_FIXTURE(TMouseFixture, "a click behind a wrapped row leaves the caret on that row")
{
    SetText("one two three four five six");
    Edit.SetWordWrap(true);
    const int cut = Edit.GetRow(0).End;
    ClickAt(Edit, Edit.RowToPixelPoint({kColumns - 1, 0}));
    CHECK(Edit.GetCaretPos() == TPoint{cut, 0});
    ClickAt(Edit, Edit.RowToPixelPoint({0, 1}));
    CHECK(Edit.GetCaretPos() == TPoint{0, 1});
    CHECK(Edit.GetCurrentPosition() == TPoint{cut, 0});
}

TEST_CASE_FIXTURE(TMouseFixture, "a mouse held below the window scrolls, until it is released or taken away")
{
    SetText(NumberedLines(10'000));
    Press({0, 1});
    MoveTo({2, kRows});
    REQUIRE(PumpUntil([&] { return Edit.GetWindowLine() > 3; }));
    CHECK(Edit.GetSelRect() == TextRange({0, 1}, Edit.GetCurrentPosition()));

    CancelMouseMode();
    const TRect selected = Edit.GetSelRect();
    MoveTo({0, Edit.GetWindowLine()});
    Release({0, Edit.GetWindowLine()});
    CHECK(Edit.GetSelRect() == selected);
}

TEST_CASE_FIXTURE(TMouseFixture, "a dragged block is dropped whole, and one undo takes that back")
{
    const struct
    {
        const char* Name;
        TRect Block;
        TRizoSelType Type;
        TPoint Drop;
        TShiftState Held;
        const char* Text;
        const char* Selected;
    } cases[] = {
        {"further on its line", {0, 0, 4, 0}, slStream, {8, 0}, {}, "two one three\nfour five\nsix", "one "},
        {"upward", {0, 1, 5, 1}, slStream, {4, 0}, {}, "one four two three\nfive\nsix", "four "},
        {"lines, onto their last",
         {8, 0, 5, 1},
         slStream,
         {7, 1},
         {},
         "one two fithree\nfour ve\nsix",
         "three\r\nfour "},
        {"a copy", {0, 0, 4, 0}, slStream, {0, 2}, {ssCtrl}, "one two three\nfour five\none six", "one "},
        {"columns", {0, 0, 1, 1}, slBlock, {1, 2}, {}, "e two three\nur five\nsonix\n fo", "on\r\nfo"},
        {"into itself", {0, 0, 4, 0}, slStream, {2, 0}, {}, kText.data(), ""},
    };
    Source.SetOptions(kDefaultSourceOptions - TRizoSourceOptions{srGroupUndo});
    for (const auto& test : cases) {
        INFO(std::string{test.Name});
        SetText(kText);
        Edit.SetSelection(test.Block, test.Type);
        Drag({test.Block.TopLeft(), test.Drop}, test.Held);
        CHECK(GetText() == test.Text);
        CHECK(Edit.GetSelText() == test.Selected);
        Edit.Undo();
        CHECK(TrimRight(GetText()) == kText);
    }
}

TEST_CASE_FIXTURE(TMouseFixture, "the cursor tells where a block can be dropped, and a read-only source takes none")
{
    SetText(kText);
    Edit.SetSelection({0, 0, 4, 0}, slStream);
    Press({0, 0});
    MoveTo({2, 0});
    CHECK(Screen().GetCursor() == crNoDrop);
    MoveTo({1, 2});
    CHECK(Screen().GetCursor() == crDrag);
    Edit.SetReadOnly(true);
    Release({1, 2});
    CHECK(Screen().GetCursor() == crDefault);
    CHECK(GetText() == kText);

    Edit.SetSelection({0, 0, 4, 0}, slStream);
    Drag({{1, 0}, {6, 0}});
    CHECK(Edit.GetSelText() == "ne tw");
}

TEST_CASE_FIXTURE(TMouseFixture, "the gutter reports clicks and folds lines")
{
    SetText(kText);
    Source.SetOptions(kDefaultSourceOptions | TRizoSourceOptions{srAllowHiddenLines});
    TRizoStrings& lines = Edit.GetLines();
    lines.SetVisible(2, false);
    lines.SetExpanded(1, true);
    AnsiString heard;
    Edit.OnGutterClick = [&](TObject*, int line, int image) { heard += Format("click %d %d;", line, image); };
    Edit.OnGutterDblClick = [&](TObject*, int line, int image) { heard += Format("double %d %d;", line, image); };

    const TPoint button{Edit.GetLeftIndent() - Edit.Gutter.GetImages().GetWidth() / 2, CellOf({0, 1}).Y};
    ClickAt(Edit, button);
    ClickAt(Edit, CellOf({0, 5}));
    CHECK_FALSE(lines.GetLineVisible(2));
    ClickAt(Edit, button);
    CHECK(lines.GetLineVisible(2));
    CHECK(std::exchange(heard, {}) == "click 1 13;click 1 12;");

    DoubleClickAt(Edit, {1, CellOf({0, 0}).Y});
    CHECK(std::exchange(heard, {}) == "click 0 -1;double 0 -1;click 0 -1;");
    CHECK_FALSE(Edit.HasSelection());

    SendMouse(Edit, WM_LBUTTONDOWN, button, {ssLeft});
    Release({3, 1});
    CHECK(heard.empty());
}

TEST_CASE_FIXTURE(TMouseFixture, "a bookmark brings the caret back into sight")
{
    SetText(NumberedLines(100));
    Source.JumpTo(3, 50);
    Edit.ToggleBookMark(4);
    Edit.SetWindowLine(0);
    Edit.GoToBookMark(5);
    CHECK(Edit.GetWindowLine() == 0);
    Edit.GoToBookMark(4);
    CHECK(Edit.IsCurrentLineVisble());

    Edit.ToggleBookMark(4);
    Source.JumpTo(0, 0);
    Edit.GoToBookMark(4);
    CHECK(Edit.GetCurrentPosition() == TPoint{0, 0});
}

TEST_CASE_FIXTURE(TMouseFixture, "a link shows the hand and opens on a click that stays on it")
{
    // Before any link has been shown, as a host may use it.
    CHECK(Screen().CursorHandle(crRizoHandPoint) != Screen().CursorHandle(crArrow));

    Source.SetOptions(kDefaultSourceOptions | TRizoSourceOptions{srUseTab});
    SetText("www.a.test and\n\tme@a.test\nMailTo:me@a.test");
    AnsiString opened;
    Edit.OnUrlJump = [&](TObject*, std::string_view address, bool& handled) {
        opened.append(address).append(";");
        handled = true;
    };

    Mouse(WM_MOUSEMOVE, {3, 0}, {});
    CHECK(Edit.GetCursor() == crRizoHandPoint);
    Mouse(WM_MOUSEMOVE, {12, 0}, {});
    CHECK(Edit.GetCursor() == crIBeam);

    Drag({{3, 0}, {12, 0}});
    ClickAt(Edit, {1, CellOf({0, 0}).Y});
    ClickAt(Edit, CellOf({3, 0}), mbRight);
    ClickAt(Edit, CellOf({3, 6}));
    CHECK(opened.empty());
    for (const TPoint point : {TPoint{9, 0}, TPoint{Source.GetLineWidth(1) - 1, 1}, TPoint{0, 2}})
        ClickAt(Edit, CellOf(point));
    CHECK(opened == "www.a.test;mailto:me@a.test;MailTo:me@a.test;");
}
