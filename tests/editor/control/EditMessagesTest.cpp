// What a new editor is like, and the edit-control messages that the first tests leave out.
#include "tests/editor/control/EditFixture.h"

#include <richedit.h>

TEST_CASE("A new editor has its settings and edits a source of its own")
{
    TRizoEdit edit{nullptr};
    CHECK(edit.GetOptions() == kDefaultEditOptions);
    CHECK(edit.GetBlockSelMode() == TRizoBlockSelMode::bsBoth);
    CHECK(edit.AutoCompletePause == 500);
    CHECK(edit.GetMaxScrollPos() == 255);
    CHECK(edit.BlockIndent == 2);
    CHECK(edit.AutoCorrectDelims == " .,;:\t");
    CHECK(edit.GetBoundsRect().Size() == TSize{185, 89});
    CHECK((!edit.GetParentColor() && edit.GetTabStop() && edit.WantReturns && !edit.WantTabs));
    CHECK(edit.GetExternalSource() == nullptr);
    CHECK(edit.GetEditSource().ActiveEditor == &edit);

    edit.SetMaxScrollPos(-5);
    CHECK(edit.GetMaxScrollPos() == 0);
}

TEST_CASE_FIXTURE(TEditFixture, "A selection by offsets takes its ends in either order, and -1 as the system does")
{
    SetText("one\ntwo\nthree");
    const struct
    {
        LONG Start;
        LONG End;
        AnsiString Text;
    } cases[] = {
        {1, 6, "ne\r\nt"}, {6, 1, "ne\r\nt"}, {0, -1, "one\r\ntwo\r\nthree"}, {10, -1, "three"}, {-1, 4, ""},
    };
    for (const auto& [start, end, text] : cases) {
        Edit.SelectAll();
        CHECK(Edit.Send(EM_SETSEL, start, end) == Length(text));
        CHECK(Edit.GetSelText() == text);

        Edit.SelectAll();
        CHARRANGE range{start, end};
        CHECK(Edit.Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range)) == Length(text));
        CHECK(Edit.GetSelText() == text);
    }

    std::array<char, 16> buffer{};
    TEXTRANGEA request{{6, -1}, buffer.data()};
    CHECK(Edit.Send(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&request)) == 9);
    CHECK(AnsiString{buffer.data()} == "wo\r\nthree");
}

TEST_CASE_FIXTURE(TEditFixture, "Scrolling, undo and paste are asked for by messages")
{
    SetText(NumberedLines(30));
    Source.JumpTo(0, 4);
    CHECK(Edit.Send(EM_LINEINDEX, static_cast<WPARAM>(-1)) == Edit.TextPointToPos({0, 4}));
    CHECK(Edit.Send(EM_LINESCROLL, 2, 5) == 1);
    CHECK(TPoint{Edit.GetWindowChar(), Edit.GetWindowLine()} == TPoint{2, 5});
    CHECK(Edit.Send(EM_GETFIRSTVISIBLELINE) == 5);

    CHECK(Edit.Send(EM_CANPASTE, CF_BITMAP) == 0);
    Source.InsertString("x");
    CHECK(Edit.Send(EM_CANUNDO) == TRUE);
    Edit.Send(EM_EMPTYUNDOBUFFER);
    CHECK(Edit.Send(EM_CANUNDO) == FALSE);
    CHECK(Edit.Send(EM_UNDO) == FALSE);
    CHECK(Edit.GetLines().Get(4) == "xline 4");

    Edit.Send(EM_HIDESELECTION, TRUE);
    CHECK(Edit.GetHideSelection());
    Edit.WantTabs = true;
    CHECK(Edit.Send(WM_GETDLGCODE) == (DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB | DLGC_WANTALLKEYS));
}
