#include "editor/widgets/Hint.h"
#include "tests/editor/control/EditFixture.h"

namespace {

struct TScrollFixture : TEditFixture
{
    SCROLLINFO Bar(int bar)
    {
        SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
        GetScrollInfo(Edit.GetHandle(), bar, &info);
        return info;
    }

    AnsiString ShownBars()
    {
        const LONG style = GetWindowLongA(Edit.GetHandle(), GWL_STYLE);
        return AnsiString{style & WS_HSCROLL ? "h" : ""} + (style & WS_VSCROLL ? "v" : "");
    }

    // The system tells where the thumb is only while the real mouse holds it.
    void DragThumb(int position)
    {
        struct TOpenEdit : TRizoEdit
        {
            using TRizoEdit::ProcessVScroll;
        };
        Edit.DoVScroll(SB_THUMBTRACK, position);
        (Edit.*&TOpenEdit::ProcessVScroll)(SB_THUMBTRACK, position);
    }

    // Each gives the origin after the code.
    int Vertically(int code)
    {
        Edit.Send(WM_VSCROLL, code);
        return Edit.GetWindowLine();
    }

    int Horizontally(int code)
    {
        Edit.Send(WM_HSCROLL, code);
        return Edit.GetWindowChar();
    }
};

} // namespace

TEST_CASE_FIXTURE(TScrollFixture, "Scroll codes move by rows and columns, no further than the text, and are reported")
{
    SetText(NumberedLines(100));
    Edit.SetScrollBars(ssBoth);
    const TPoint page = Edit.ScrollPageSize();
    int reported = 0;
    Edit.OnScroll = [&](TObject*, bool, int) { ++reported; };

    CHECK(Vertically(SB_LINEUP) == 0);
    CHECK(Vertically(SB_LINEDOWN) == 1);
    CHECK(Vertically(SB_PAGEDOWN) == 1 + page.Y);
    CHECK(Bar(SB_VERT).nPos == 1 + page.Y);
    CHECK(Vertically(SB_BOTTOM) == 99);
    CHECK(Vertically(SB_LINEDOWN) == 99);
    CHECK(Vertically(SB_PAGEUP) == 99 - page.Y);
    CHECK(Vertically(SB_TOP) == 0);
    CHECK(Vertically(SB_ENDSCROLL) == 0);
    CHECK(reported == 7);

    CHECK(Horizontally(SB_PAGERIGHT) == page.X);
    CHECK(Horizontally(SB_LINELEFT) == page.X - 1);
    CHECK(Bar(SB_HORZ).nPos == page.X - 1);
    CHECK(Horizontally(SB_RIGHT) == Edit.GetMaxScrollPos() - page.X);
    CHECK(Horizontally(SB_LEFT) == 0);
}

TEST_CASE_FIXTURE(TScrollFixture, "In page layout the bars count pixels, and the end of a long wrapped text is reached")
{
    SetText(NumberedLines(1000));
    Edit.SetScrollBars(ssBoth);
    Edit.SetPageType(ptPageLayout);
    CHECK(Vertically(SB_LINEDOWN) == Edit.GetPainter().GetDefaultLineHeight());
    CHECK(Vertically(SB_PAGEUP) == 0);
    CHECK(Vertically(SB_PAGEDOWN) == Edit.GetClientHeight());
    const int right = Edit.GetMaxScrollWidth() - Edit.GetClientWidth();
    CHECK(Horizontally(SB_RIGHT) == right);
    CHECK(Horizontally(SB_LINERIGHT) == right);
    CHECK(Bar(SB_HORZ).nPos == right);

    // Two rows for each line.
    Edit.Margin.SetPosition(5);
    Edit.SetOptions(Edit.GetOptions() | TRizoZidezaOptions{eoBreakWordsAtMargin});
    Edit.SetWordWrap(true);
    const int bottom = Vertically(SB_BOTTOM);
    CHECK(bottom == Edit.Pages.PageOfRow(1999).GetDeskBottom() + 24 - Edit.GetClientHeight());
    CHECK(Bar(SB_VERT).nPos == bottom);
}

TEST_CASE_FIXTURE(TScrollFixture, "The bars stay when all fits unless they may hide, and follow edits and folds")
{
    SetText("a");
    Edit.SetScrollBars(ssBoth);
    CHECK(ShownBars() == "hv");
    Edit.SetScrollBars(ssVertical);
    CHECK(ShownBars() == "v");
    Edit.SetScrollBars(ssBoth);
    Edit.SetHideScrollBars(true);
    CHECK(ShownBars().empty());

    Source.InsertString(AnsiString(kColumns, 'x'));
    CHECK(ShownBars() == "h");
    Edit.SetWordWrap(true);
    CHECK(ShownBars().empty());
    Edit.SetOptions(Edit.GetOptions() | TRizoZidezaOptions{eoBreakWordsAtMargin});
    CHECK(ShownBars() == "h");

    Edit.SetWordWrap(false);
    SetText(NumberedLines(kRows + 1));
    CHECK(ShownBars() == "v");
    CHECK(Bar(SB_VERT).nMax == kRows);
    CHECK(Bar(SB_VERT).nPage == kRows);
    Edit.SetSourceOptions({srAllowHiddenLines});
    Edit.GetLines().SetVisible(1, false);
    Edit.GetLines().SetCollapsed(0, true);
    CHECK(ShownBars().empty());
}

TEST_CASE_FIXTURE(TScrollFixture, "A code that comes while the editor sets its bars is ignored")
{
    SetText(NumberedLines(100));
    int sent = 0;
    const auto former = std::exchange(Edit.WindowProc, nullptr);
    Edit.WindowProc = [&](TMessage& message) {
        former(message);
        if (message.Msg == WM_SIZE && ++sent == 1)
            Vertically(SB_BOTTOM);
    };
    Edit.SetScrollBars(ssVertical);
    Edit.WindowProc = former;
    CHECK(sent > 0);
    CHECK(Edit.GetWindowLine() == 0);
}

TEST_CASE_FIXTURE(TScrollFixture, "While the thumb is dragged the hint names the line that would come to the top")
{
    SetText(AnsiString(3 * kColumns, 'x') + "\n" + NumberedLines(200));
    Edit.SetWordWrap(true);
    Edit.SetOptions(Edit.GetOptions() | TRizoZidezaOptions{eoShowScrollHint});
    TRizoHint& hint = Edit.PopupHint();
    DragThumb(12);
    CHECK(Edit.GetWindowLine() == 0);
    CHECK(hint.GetCaption() == R"(\rtf\b Line : \b0 11 )");
    REQUIRE(hint.GetVisible());
    CHECK(hint.GetHintWindow().GetBoundsRect().Right == Edit.ClientToScreen({Edit.GetClientWidth(), 0}).X);
    Edit.DoVScroll(SB_THUMBPOSITION, 12);
    CHECK(Vertically(SB_ENDSCROLL) == 12);
    CHECK_FALSE(hint.GetVisible());

    Edit.SetWordWrap(false);
    Edit.SetPageType(ptPageLayout);
    const TRizoPage& second = *Edit.Pages.PageAfter(Edit.GetDefaultPage());
    DragThumb(second.GetDeskTop());
    CHECK(hint.GetCaption() == Format(R"(\rtf\b Page : \b0 2, \b Line : \b0 %d )", second.GetFirstRow() + 1));

    Edit.SetOptions(Edit.GetOptions() | TRizoZidezaOptions{eoThumbTracking});
    Edit.OnScrollHint = [](TObject*, int line, int page, AnsiString& text) { text = Format("%d %d", page, line); };
    DragThumb(second.GetDeskTop());
    CHECK(Edit.GetWindowLine() == second.GetDeskTop());
    CHECK(hint.GetCaption() == Format("1 %d", second.GetFirstRow()));
}
