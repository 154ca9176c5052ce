#include "editor/widgets/Ruler.h"
#include "tests/editor/control/EditFixture.h"

namespace {

// Drags an indentation of the page along the ruler.
void Drag(TRizoRuler& ruler, int index, int distance)
{
    const bool vertical = ruler.GetOrientation() == roVertical;
    const auto at = [&](int position) { return vertical ? TPoint{10, position} : TPoint{position, 10}; };
    const int from = ruler.IndentationPos(ruler.Indentations[index]);
    ruler.SetOptions({});
    SendMouse(ruler, WM_LBUTTONDOWN, at(from), {ssLeft});
    SendMouse(ruler, WM_MOUSEMOVE, at(from + distance), {ssLeft});
    SendMouse(ruler, WM_LBUTTONUP, at(from + distance));
}

} // namespace

TEST_CASE_FIXTURE(TEditFixture, "Rulers make room for themselves, and their scales start at the text in every view")
{
    SetText(NumberedLines(30));
    const TPoint bare = Edit.TextToPixelPoint({});
    Edit.Ruler.SetUnits(erCharacters);
    Edit.Ruler.SetOptions({roHorzRuler, roVertRuler});
    Edit.Ruler.RecreateRulers();
    Edit.SetBorderStyle(bsSingle);
    const TRizoRuler& horizontal = *Edit.Ruler.GetHorzRuler();
    const TRizoRuler& vertical = *Edit.Ruler.GetVertRuler();
    CHECK(Edit.TextToPixelPoint({}) == bare + TPoint{vertical.GetWidth(), horizontal.GetHeight()});
    CHECK(horizontal.Sliders.GetCount() == 0);

    for (const TRizoPageType type : {ptPageBreaks, ptPageLayout, ptNormal}) {
        Edit.SetPageType(type);
        Edit.ScrollBy(2, 3);
        const TPoint origin{horizontal.IndentationPos(horizontal.Indentations[0]),
                            vertical.IndentationPos(vertical.Indentations[0]) + vertical.GetTop()};
        CHECK(origin == Edit.TextToPixelPoint({}));
    }

    Edit.GetFont().SetSize(20);
    CHECK(TPoint{horizontal.GetPixelsPerMark(), vertical.GetPixelsPerMark()} ==
          Edit.GetPainter().TextToPixelPoint({1, 1}, 0));
    Edit.Ruler.SetOptions({});
    CHECK(Edit.GetControls().empty());
    CHECK(Edit.GetLeftIndent() == bare.X);
}

TEST_CASE_FIXTURE(TEditFixture, "Dragging on a ruler moves the page's indent as far, and wraps the text anew")
{
    Edit.SetBounds(0, 0, 500, 400);
    TRizoPage& page = Edit.GetDefaultPage();
    page.SetPageWidth(80);
    page.SetPageHeight(60);
    Edit.SetPageType(ptPageLayout);
    Edit.SetWordWrap(true);
    Edit.Ruler.SetOptions({roHorzRuler, roVertRuler});
    SetText(AnsiString(100, 'x'));
    const int rowLength = Edit.GetRow(0).End;

    Drag(*Edit.Ruler.GetHorzRuler(), 0, 10);
    Drag(*Edit.Ruler.GetHorzRuler(), 1, -20);
    Drag(*Edit.Ruler.GetVertRuler(), 0, 30);
    Drag(*Edit.Ruler.GetVertRuler(), 1, -40);
    CHECK(TRect{page.GetLeftIndent(), page.GetRightIndent(), page.GetTopIndent(), page.GetBottomIndent()} ==
          TRect{34, 44, 54, 64});
    CHECK(Edit.GetRow(0).End < rowLength);
}
