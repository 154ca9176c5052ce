// How the view follows its source: origin, caret, selection, wrapped rows and folds.
#include "tests/editor/control/EditFixture.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

TPoint SystemCaret()
{
    POINT point{};
    GetCaretPos(&point);
    return {point.x, point.y};
}

bool HasCaret(TCustomRizoEdit& edit)
{
    GUITHREADINFO info{.cbSize = sizeof info};
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) && info.hwndCaret == edit.GetHandle();
}

AnsiString Rows(TCustomRizoEdit& edit)
{
    TStringList rows;
    edit.GetWrapLines(rows);
    return ReplaceStr(rows.GetText(), kLineBreak, "|");
}

AnsiString LongLines(int count)
{
    AnsiString text;
    for (int line = 0; line < count; ++line)
        text += "a line of which three rows are made by the editor\n";
    return text;
}

} // namespace

TEST_CASE_FIXTURE(TEditFixture, "The window follows the caret no further than it must, and only in the active editor")
{
    SetText(NumberedLines(100));
    TRizoEdit& other = AddEditor();
    other.SetEditSource(&Source);

    const std::pair<TPoint, TPoint> caretAndOrigin[] = {
        {{kColumns - 1, kRows - 1}, {0, 0}},
        {{kColumns, kRows}, {1, 1}},
        {{5, 50}, {1, 41}},
        {{5, 45}, {1, 41}},
        {{0, 7}, {0, 7}},
    };
    for (const auto& [caret, origin] : caretAndOrigin) {
        Edit.SetCurrentPosition(caret);
        CHECK(TPoint{Edit.GetWindowChar(), Edit.GetWindowLine()} == origin);
        CHECK(SystemCaret() == Edit.TextToPixelPoint(caret));
        CHECK(Edit.PixelToTextPoint(CellOf(caret)) == caret);
    }
    CHECK(other.GetWindowLine() == 0);

    Edit.SetWindowChar(2);
    CHECK(SystemCaret().X < 0);

    other.SetFocus();
    Source.JumpTo(0, 70);
    CHECK(other.GetWindowLine() == 61);
    CHECK(Edit.GetWindowLine() == 7);
}

TEST_CASE_FIXTURE(TEditFixture, "A bookmark out of sight is brought to the middle of the window")
{
    SetText(NumberedLines(100));
    Edit.SetOptions({eoCenterOnBookmark});
    Source.SetLineBookMark(50, 1);
    Source.SetLineBookMark(53, 2);
    for (const int number : {1, 2}) {
        Source.GoToBookmark(number);
        CHECK(Edit.GetWindowLine() == 46);
    }
}

TEST_CASE_FIXTURE(TEditFixture, "The caret goes with HideCaret and comes back, also in a window made anew")
{
    CHECK(HasCaret(Edit));
    Edit.SetHideCaret(true);
    CHECK(!HasCaret(Edit));
    Edit.SetHideCaret(false);
    CHECK(HasCaret(Edit));
    Edit.SetFlatScrollBars(true);
    Edit.SetFocus();
    CHECK(HasCaret(Edit));
}

TEST_CASE_FIXTURE(TEditFixture, "The wheel adds up small turns, and scrolling stops at the ends of the text")
{
    SetText(NumberedLines(100));
    UINT rowsPerNotch = 0;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &rowsPerNotch, 0);
    for (int turn = 0; turn < 4; ++turn) {
        CHECK(Edit.GetWindowLine() == 0);
        Edit.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA / 4));
    }
    CHECK(Edit.GetWindowLine() == rowsPerNotch);

    Edit.Send(EM_LINESCROLL, 3, MaxInt);
    CHECK(Edit.Send(EM_GETFIRSTVISIBLELINE) == 99);
    CHECK(Edit.GetWindowChar() == 3);

    Edit.SetHideScrollBars(true);
    CHECK(Edit.GetWindowLine() == 100 - kRows);
    Source.JumpTo(0, 94);
    Source.JumpTo(MaxInt, 94);
    Source.JoinStrings();
    CHECK(Edit.GetWindowLine() == 99 - kRows);

    Edit.Send(EM_LINESCROLL, -9, -MaxInt);
    CHECK(TPoint{Edit.GetWindowChar(), Edit.GetWindowLine()} == TPoint{});
}

TEST_CASE_FIXTURE(TEditFixture,
                  "A selection goes with a caret move or an undo, unless persistent: then it follows its text")
{
    SetText(NumberedLines(5));
    int changes = 0;
    Edit.OnSelectionChanged = [&](TObject*) { ++changes; };
    Edit.SetSelection({1, 2, 4, 3}, slStream);
    Source.JumpTo(2, 2);
    CHECK(Edit.GetSelRect() == TRect{});
    CHECK(changes == 2);

    Edit.SetOptions(Edit.GetOptions() | TRizoZidezaOptions{eoPersistentBlocks});
    Edit.SetSelection({3, 2, 4, 3}, slStream);
    Source.InsertString("xx");
    Source.BreakString();
    CHECK(Edit.GetSelRect() == TRect{3, 3, 4, 4});
    CHECK(Edit.GetSelText() == "e 2\r\nline");
    Source.Undo();
    CHECK(!Edit.HasSelection());
}

TEST_CASE_FIXTURE(TEditFixture, "The options decide which selections there can be")
{
    using enum TRizoBlockSelMode;
    SetText("ab\nlonger\nc");
    const struct
    {
        TRizoBlockSelMode Mode;
        bool Wrap;
        TRizoSelType Wanted;
        AnsiString Text;
    } cases[] = {
        {bsBoth, false, slBlock, "b  \r\nong"}, {bsBlock, false, slStream, "b  \r\nong"},
        {bsStream, false, slBlock, "b\r\nlon"}, {bsBoth, true, slBlock, "b\r\nlon"},
        {bsBlock, true, slBlock, ""},           {bsNone, false, slStream, ""},
    };
    for (const auto& [mode, wrap, wanted, text] : cases) {
        Edit.SetBlockSelMode(mode);
        Edit.SetWordWrap(wrap);
        Edit.SetSelection({1, 0, 3, 1}, wanted);
        CHECK(Edit.GetSelText() == text);
    }

    Edit.SetBlockSelMode(bsBoth);
    Edit.SetOptions({});
    Edit.SelectAll();
    CHECK(!Edit.HasSelection());
}

TEST_CASE_FIXTURE(TEditFixture, "Columns, offsets and selected text agree on lines with tabs")
{
    Edit.SetSourceOptions(Edit.GetSourceOptions() | TRizoSourceOptions{srUseTab});
    SetText("a\tbc\n0123456789");
    CHECK(Edit.TextPointToPos({9, 0}) == 3);
    CHECK(Edit.PosToTextPoint(3) == TPoint{9, 0});
    CHECK(Edit.GetTextLen() == 16);

    Edit.SetSelection({8, 0, 8, 1}, slBlock);
    CHECK(Edit.GetSelText() == "b\r\n8");
    Edit.SetSelStart(1);
    Edit.SetSelLength(6);
    CHECK(Edit.GetSelText() == "\tbc\r\n0");

    CHECK(std::vector{Edit.LineWidth(0), Edit.LineWidth(1), Edit.LineWidth(2)} == std::vector{10, 10, 0});
}

TEST_CASE_FIXTURE(TEditFixture, "A point in the selection counts from the block's first line, and its first column")
{
    SetText(NumberedLines(5));
    const struct
    {
        TRizoSelType Type;
        TPoint Text;
        TPoint Block;
    } cases[] = {
        {slNone, {4, 3}, {4, 3}},    {slStream, {4, 1}, {1, 0}}, {slStream, {4, 2}, {4, 1}},
        {slStream, {0, 1}, {-3, 0}}, {slBlock, {4, 2}, {1, 1}},  {slBlock, {MaxInt, 3}, {MaxInt, 2}},
    };
    for (const auto& test : cases) {
        CAPTURE(test.Type);
        CAPTURE(test.Text);
        Edit.SetSelection({3, 1, 5, 3}, test.Type);
        CHECK(Edit.PointToBlockPoint(test.Text) == test.Block);
        CHECK(Edit.BlockPointToPoint(test.Block) == test.Text);
    }
}

TEST_CASE_FIXTURE(TEditFixture, "Wrapped rows follow edits, the window's width and the margin")
{
    SetText("the quick brown fox jumps over it\nend");
    Edit.SetWordWrap(true);
    CHECK(Rows(Edit) == "the quick brown fox |jumps over it|end|");
    const TPoint pastTheRow{Edit.GetClientWidth() + 50, 1};
    CHECK(Edit.PixelToTextPoint(pastTheRow, false) == TPoint{19, 0});
    CHECK(Edit.PixelToTextPoint(pastTheRow, true) == TPoint{20, 0});

    Source.DeleteString(16);
    CHECK(Rows(Edit) == "fox jumps over it|end|");
    Source.JumpTo(kColumns - 1, 0);
    Source.MoveRight();
    CHECK(Edit.GetCurrentPosition() == TPoint{0, 1});

    Resize(Edit, 9, kRows);
    CHECK(Rows(Edit) == "fox jumps |over it|end|");
    Edit.SetOptions({eoBreakWordsAtMargin});
    Edit.Margin.SetPosition(5);
    CHECK(Rows(Edit) == "fox |jumps |over |it|end|");

    Edit.Clear();
    CHECK(Edit.WrapLineCount() == 0);
}

TEST_CASE_FIXTURE(TEditFixture, "A long text is wrapped as far as it is looked at, and keeps its top line")
{
    SetText(LongLines(2000));
    Edit.SetWindowLine(100);
    Edit.SetWordWrap(true);
    CHECK(Edit.GetWindowLine() == 300);
    Edit.SelectAll();
    Edit.Update();
    CHECK(Edit.UnwrappedLineCount() > 1000);

    Resize(Edit, 30, kRows);
    CHECK(Edit.GetWindowLine() == 200);
    Source.JumpTo(MaxInt, 1999);
    CHECK(Edit.GetWindowLine() == 4000 - kRows);
    Edit.SetWordWrap(false);
    CHECK(Edit.GetWindowLine() == 1995);
}

TEST_CASE_FIXTURE(TEditFixture, "A window too narrow and a page too small still take one character and one row")
{
    SetText("abc\nd");
    Edit.SetWordWrap(true);
    Edit.SetWidth(3);
    CHECK(Rows(Edit) == "a|b|c|d|");

    Edit.GetDefaultPage().SetPageWidth(-1);
    Edit.GetDefaultPage().SetPageHeight(0);
    for (const TRizoPageType type : {ptPageBreaks, ptPageLayout}) {
        Edit.SetPageType(type);
        Resize(Edit, kColumns, kRows);
        Edit.Update();
        CHECK(Edit.GetPageIndexAt({0, MaxInt}, false) == 3);
    }
}

TEST_CASE_FIXTURE(TEditFixture, "Folded lines take no rows, and the text gives way to buttons and longer numbers")
{
    SetText(NumberedLines(9));
    const int plain = Edit.GetLeftIndent();
    Edit.SetSourceOptions({srAllowHiddenLines});
    for (const int line : {2, 3, 4})
        Edit.GetLines().SetVisible(line, false);
    Edit.GetLines().SetCollapsed(1, true);
    CHECK(Edit.GetLeftIndent() > plain);
    CHECK(Edit.TextToRowPoint({0, 6}).Y == 3);
    CHECK(Edit.PixelToTextPoint(CellOf({1, 5})) == TPoint{1, 5});
    CHECK(Edit.MaxVisibleLine() == 5);

    Edit.LineNumbers.SetStartFrom(1);
    Edit.LineNumbers.SetVisible(true);
    const int oneDigit = Edit.GetLeftIndent();
    Source.BreakString();
    CHECK(Edit.GetLeftIndent() == oneDigit + Edit.GetPainter().GetDefaultCharWidth());
    CHECK(SystemCaret() == Edit.GetCaretPixel());
}

TEST_CASE_FIXTURE(TEditFixture, "Pages come as they are reached, part wrapped lines, and go with their text")
{
    TRizoPage& first = Edit.GetDefaultPage();
    first.SetOrientation(pgLandscape);
    CHECK(first.GetRealPageSize() == TSize{1054, 816});

    // Room for four rows of 20 characters.
    const TPoint room = Edit.GetPainter().TextToPixelPoint({kColumns, 4}, 0);
    first.SetRightIndent(1054 - first.GetLeftIndent() - Edit.GetLeftIndent() - room.X);
    first.SetBottomIndent(816 - first.GetTopIndent() - room.Y);
    SetText(LongLines(400));
    Edit.SetWordWrap(true);
    Edit.SetPageType(ptPageLayout);

    const TRizoPage& second = Edit.GetPageAt({25, 1}, true);
    CHECK(first.GetEnd() == TPoint{15, 1});
    CHECK(second.GetStart() == TPoint{16, 1});
    CHECK(second.GetDeskTop() == 816 + 2 * 24);
    CHECK(Edit.Pages.GetCount() == 2);

    Source.JumpTo(45, 399);
    CHECK(Edit.GetCurrentPage().GetNumber() == 300);
    CHECK(Edit.IsCurrentLineVisble());
    CHECK(Edit.PixelToTextPoint(CellOf({45, 399})) == TPoint{45, 399});
    CHECK(Edit.GetEstimatedHeight() == 300 * (816 + 24) + 24);

    const int topLine = Edit.GetTopLine();
    Edit.SetPageType(ptPageBreaks);
    CHECK(Edit.GetTopLine() == topLine);
    SetText("short");
    CHECK(Edit.Pages.GetCount() == 1);
}

TEST_CASE_FIXTURE(TEditFixture, "Pages tell their text ranges, and find the page of a point or none")
{
    const TRizoPage loose;
    int endChar = 0;
    CHECK(TRect{loose.GetStartChar(), loose.GetStartLine(), loose.GetEndChar(), loose.GetEndLine()} ==
          TRect{0, 0, MaxInt, MaxInt});
    CHECK(loose.LinesOnPage(endChar) == MaxInt);
    CHECK(endChar == MaxInt);

    TRizoPage& first = Edit.AddDefaultPage();
    CHECK(&first == &Edit.Pages[0]);
    CHECK(Edit.Pages.GetCount() == 1);
    // Room for four rows of 20 characters: four short lines, then a line of six rows.
    const TPoint room = Edit.GetPainter().TextToPixelPoint({kColumns, 4}, 0);
    first.SetRightIndent(first.GetRealPageSize().Width - first.GetLeftIndent() - Edit.GetLeftIndent() - room.X);
    first.SetBottomIndent(first.GetRealPageSize().Height - first.GetTopIndent() - room.Y);
    AnsiString text = NumberedLines(4);
    for (int row = 0; row < 6; ++row)
        text += "abcd abcd abcd abcd ";
    SetText(text);
    Edit.SetWordWrap(true);
    Edit.SetPageType(ptPageLayout);

    TRizoPages& pages = Edit.Pages;
    CHECK(pages.GetPageIndexAt({90, 4}, true) == 2);
    const auto range = [&pages](int index) {
        const TRizoPage& page = pages[index];
        return TRect{page.GetStartChar(), page.GetStartLine(), page.GetEndChar(), page.GetEndLine()};
    };
    CHECK(range(0) == TRect{0, 0, MaxInt, 3});
    CHECK(range(1) == TRect{0, 4, 79, 4});
    CHECK(pages[0].LinesOnPage(endChar) == 4);
    CHECK(endChar == MaxInt);
    CHECK(pages[1].LinesOnPage(endChar) == 1);
    CHECK(endChar == 79);
    CHECK(pages[2].GetStart() == TPoint{80, 4});

    const TRizoPage& second = pages[1];
    const int sheetTop = second.GetDeskTop() - second.GetTopGutterHeight();
    const struct
    {
        TPoint Point;
        bool ByText;
        int Page;
        int Order;
    } cases[] = {
        {{MaxInt, 3}, true, 1, -1},
        {{0, 4}, true, 1, 0},
        {{79, 4}, true, 1, 0},
        {{80, 4}, true, 1, 1},
        {{0, sheetTop - 1}, false, 1, -1},
        {{0, sheetTop}, false, 1, 0},
        {{0, second.GetDeskBottom()}, false, 1, 1},
        {{MaxInt, 3}, true, 0, 0},
    };
    for (const auto& test : cases) {
        CAPTURE(test.Point);
        const int order = pages.ComparePage(test.Point, test.ByText, test.Page);
        CHECK((order > 0) - (order < 0) == test.Order);
    }

    // The origin, and what lies above or left of it, is on the first page; no page lies beyond the text.
    for (const TPoint origin : {TPoint{}, TPoint{-5, -5}})
        CHECK(pages.GetPageIndexAt(origin, true) == 0);
    CHECK(pages.GetPageIndexAt({0, MaxInt}, true) == -1);
    CHECK(pages.GetPageAt({0, 100'000}, false) == nullptr);
    CHECK(pages.GetPageAt({0, sheetTop}, false) == &second);
    CHECK(pages.GetCount() == 3);

    // A page made to cover the whole text continues from the one before it again.
    pages[1].InitPage();
    CHECK(range(1) == TRect{0, 0, MaxInt, MaxInt});
    pages.UpdateEndLine(1);
    CHECK(range(1) == TRect{0, 4, 79, 4});
}

TEST_CASE_FIXTURE(TEditFixture, "The pages invalidate a sheet, and bring the scroll bars up to them when not updating")
{
    SetText(NumberedLines(200));
    Edit.SetScrollBars(ssVertical);
    Edit.SetPageType(ptPageLayout);
    const TRizoPage& second = *Edit.Pages.GetPageAt({0, 100}, true);
    Edit.SetWindowLine(second.GetDeskTop() - 10);
    Edit.Update();
    Edit.Pages.InvalidatePage(second);
    RECT invalid{};
    GetUpdateRect(Edit.GetHandle(), &invalid, FALSE);
    CHECK(invalid.top == 9);
    CHECK(FromWin32(invalid) == second.PageOuterRect(true).Intersection(Edit.GetClientRect()));
    Edit.Update();

    const auto verticalRange = [&] {
        SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE};
        GetScrollInfo(Edit.GetHandle(), SB_VERT, &info);
        return info.nMax;
    };
    const int range = verticalRange();
    REQUIRE(range > 0);
    SCROLLINFO stale{.cbSize = sizeof stale, .fMask = SIF_RANGE, .nMin = 0, .nMax = range + 500};
    SetScrollInfo(Edit.GetHandle(), SB_VERT, &stale, FALSE);
    {
        const UpdateGuard update{Edit.Pages};
        Edit.Pages.UpdatePages();
        CHECK(verticalRange() == range + 500);
    }
    {
        const SourceUpdate update{Source, oprOther};
        Edit.Pages.UpdatePages();
        CHECK(verticalRange() == range + 500);
    }
    SetScrollInfo(Edit.GetHandle(), SB_VERT, &stale, FALSE);
    Edit.Pages.UpdatePages();
    CHECK(verticalRange() == range);
}
