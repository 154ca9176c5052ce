// Scrolling reuses pixels and a change invalidates only a part of the window. Neither may show, in any look.
#include "editor/syntax/ZidezaParser.h"
#include "tests/editor/control/EditFixture.h"
#include "tests/support/CRules.h"
#include "tests/support/CText.h"

namespace {

struct TStep
{
    const char* Name;
    void (*Run)(TRizoEdit&);
};

void Include(TRizoEdit& edit, TRizoZidezaOptions options)
{
    edit.SetOptions(edit.GetOptions() | options);
}

void UseSmallPages(TRizoEdit& edit, TRizoPageType type)
{
    TRizoPage& page = edit.GetDefaultPage();
    page.SetPageWidth(75);
    page.SetPageHeight(31);
    page.SetLeftGutterWidth(10);
    page.SetTopGutterHeight(8);
    page.SetPaintPageNumber(true);
    edit.SetPageType(type);
}

void UsePatterns(TRizoEdit& edit)
{
    edit.Gutter.Brush.SetData({clGray, bsDiagCross});
    edit.Gutter.Pen.SetStyle(psDashDot);
    edit.Margin.Pen.SetStyle(psDot);
    edit.LineDivider.SetOptions({ldSeparateLines, ldHighlightCurrentLine});
    edit.LineDivider.Pen.SetStyle(psDash);
    edit.LineDivider.Brush.SetStyle(bsFDiagonal);
    edit.GetOnWordSpell() = [](TObject*, const AnsiString&, bool& correct) { correct = false; };
    edit.GetEditSource().GetSpellTokens().Add("tcomment");
    edit.SetSourceOptions(edit.GetSourceOptions() | TRizoSourceOptions{srLiveSpell});
}

const TStep kLooks[] = {
    {"plain", [](TRizoEdit& edit) { edit.SetParser(nullptr); }},
    {"a slanted font of variable pitch",
     [](TRizoEdit& edit) {
         edit.GetFont().SetName("Arial");
         edit.GetFont().SetStyle({fsItalic});
         Include(edit, {eoHighlightBrackets});
     }},
    {"word wrap, marks and a framed current line",
     [](TRizoEdit& edit) {
         edit.SetWordWrap(true);
         edit.LineNumbers.SetVisible(true);
         Include(edit, {eoPaintFormattingMarks, eoPaintWrapBookmark});
         edit.LineDivider.SetOptions({ldHighlightCurrentLine});
         edit.LineDivider.Pen.SetWidth(2);
     }},
    {"folds and numbers on the gutter",
     [](TRizoEdit& edit) {
         edit.SetSourceOptions(edit.GetSourceOptions() | TRizoSourceOptions{srAllowHiddenLines});
         edit.GetLines().SetVisible(7, false);
         edit.GetLines().SetExpanded(6, true);
         edit.LineNumbers.SetOptions({lnPaintOnGutter, lnPaintBeyondEof});
         edit.LineNumbers.SetVisible(true);
         edit.Gutter.SetIndent(5);
     }},
    {"patterns", UsePatterns},
    {"a picture on the gutter", [](TRizoEdit& edit) { edit.Gutter.Background.SetOption(bgVertGradient); }},
    {"a picture behind the text", [](TRizoEdit& edit) { edit.Background.SetOption(bgVertGradient); }},
    {"page breaks and rulers",
     [](TRizoEdit& edit) {
         UseSmallPages(edit, ptPageBreaks);
         edit.Ruler.SetOptions({roHorzRuler, roVertRuler});
     }},
    {"page layout with patterns and rulers",
     [](TRizoEdit& edit) {
         UseSmallPages(edit, ptPageLayout);
         UsePatterns(edit);
         edit.Ruler.SetOptions({roHorzRuler, roVertRuler});
     }},
    {"page layout with word wrap and a picture on the gutter",
     [](TRizoEdit& edit) {
         UseSmallPages(edit, ptPageLayout);
         edit.SetWordWrap(true);
         edit.Gutter.Background.SetOption(bgVertGradient);
     }},
};

// clang-format off
const TStep kSteps[] = {
    {"move the caret", [](TRizoEdit& edit) { edit.SetCurrentPosition({19, 3}); }},
    {"scroll down", [](TRizoEdit& edit) { edit.ScrollBy(0, 2); }},
    {"scroll up", [](TRizoEdit& edit) { edit.ScrollBy(0, -1); }},
    {"scroll right", [](TRizoEdit& edit) { edit.ScrollBy(2, 0); }},
    {"scroll left", [](TRizoEdit& edit) { edit.ScrollBy(-1, 0); }},
    {"select up to a wide letter", [](TRizoEdit& edit) { edit.SetSelection({4, 1, 16, 1}, slStream); }},
    {"select lines", [](TRizoEdit& edit) { edit.SetSelection({6, 2, 3, 5}, slStream); }},
    {"select columns", [](TRizoEdit& edit) { edit.SetSelection({2, 3, 9, 5}, slBlock); }},
    {"highlight a match", [](TRizoEdit& edit) { edit.SetSearchRect({8, 2, 12, 2}); }},
    {"set a bookmark", [](TRizoEdit& edit) { edit.GetEditSource().SetBookMark(1, {0, 4}); }},
    {"move the bookmark", [](TRizoEdit& edit) { edit.GetEditSource().SetBookMark(1, {0, 5}); }},
    {"style a line", [](TRizoEdit& edit) { edit.GetEditSource().SetLineStyle(4, 0); }},
    {"fold", [](TRizoEdit& edit) { edit.GetLines().SetCollapsed(6, true); }},
    {"go to the line's start", [](TRizoEdit& edit) { edit.SetCurrentPosition({0, 3}); }},
    {"type", [](TRizoEdit& edit) { edit.GetEditSource().InsertString("some long words "); }},
    {"open a comment", [](TRizoEdit& edit) { edit.GetEditSource().InsertString("/*"); }},
    {"break the line", [](TRizoEdit& edit) { edit.GetEditSource().BreakString(); }},
    {"undo", [](TRizoEdit& edit) { edit.Undo(); }},
    {"scroll with an edit not yet painted", [](TRizoEdit& edit) { edit.GetLines().Put(5, "x"); edit.ScrollBy(0, 1); }},
    {"shrink to one page", [](TRizoEdit& edit) { edit.GetLines().SetText("1\n2\n3\n4"); edit.SetWindowLine(0); }},
    {"grow onto the next", [](TRizoEdit& edit) { edit.GetLines().Add("5"); }},
    {"and back", [](TRizoEdit& edit) { edit.GetLines().Delete(4); }},
    {"enlarge the window", [](TRizoEdit& edit) { edit.SetBounds(0, 0, edit.GetWidth() + 9, edit.GetHeight() + 9); }},
    {"lose the focus", [](TRizoEdit& edit) { edit.SelectAll(); edit.Update(); SetFocus(nullptr); }},
};
// clang-format on

} // namespace

TEST_CASE("After scrolling or a change the pixels are those of a full repaint")
{
    for (const TStep& look : kLooks) {
        TEditFixture fixture;
        TRizoEdit& edit = fixture.Edit;
        auto& parser = *fixture.Form.CreateOwned<TRizoZidezaParser>();
        parser.GetRules().SetText(CRules());
        edit.SetParser(&parser);
        edit.SetBounds(0, 0, 270, 250);
        edit.Margin.SetPosition(15);
        edit.LineStyles.Add().SetImageIndex(giBreakpoint);
        fixture.SetText(MakeCText(40));
        look.Run(edit);
        for (const TStep& step : kSteps) {
            INFO(AnsiString{look.Name}, ": ", AnsiString{step.Name});
            edit.Update();
            step.Run(edit);
            CHECK(TEditFixture::MatchesFullRepaint(edit));
        }
    }
}

TEST_CASE_FIXTURE(TEditFixture, "While painting is locked the window keeps its pixels, and paints them anew after")
{
    SetText("before");
    const auto before = Pixels(Edit);
    Edit.PaintLock = 1;
    SetText("after");
    Edit.Invalidate();
    CHECK(Pixels(Edit) == before);
    Edit.PaintLock = 0;
    Edit.Invalidate();
    CHECK(Pixels(Edit) != before);
}
