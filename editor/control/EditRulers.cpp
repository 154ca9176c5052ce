// The rulers show the page that has the caret, and set its indents. Their scales start where the text does.
#include "editor/control/CustomEdit.h"
#include "editor/widgets/Ruler.h"

namespace {

void ShowPage(TRizoRuler& ruler, TSpan page, int startIndent, int endIndent)
{
    ruler.SetPageStart(page.Start);
    ruler.SetPageEnd(page.End);
    if (ruler.GetLeftPageIndent() == startIndent && ruler.GetRightPageIndent() == endIndent)
        return;
    ruler.SetLeftPageIndent(startIndent);
    ruler.SetRightPageIndent(endIndent);
    ruler.Invalidate();
}

} // namespace

int TCustomRizoEdit::GetLeftRulerIndent()
{
    return Ruler.VertRulerVisible() ? Ruler.GetVertRuler()->GetWidth() : 0;
}

int TCustomRizoEdit::GetTopRulerIndent()
{
    return Ruler.HorzRulerVisible() ? Ruler.GetHorzRuler()->GetHeight() : 0;
}

// On a sheet the gutter lies between the page's indent and its text, and the ruler counts it to the indent.
int TCustomRizoEdit::GetSheetGutterIndent()
{
    return PageLayout() ? GetGutterIndent(true) : 0;
}

void TCustomRizoEdit::UpdateRulers()
{
    if (!HandleAllocated() || (!Ruler.HorzRulerVisible() && !Ruler.VertRulerVisible()))
        return;
    const TRizoPage& page = GetCurrentPage();
    const TRect indents{page.GetLeftIndent() + GetSheetGutterIndent(), page.GetTopIndent(), page.GetRightIndent(),
                        page.GetBottomIndent()};
    const TRect text = page.GetPageRect(true, true);
    const TPoint start = text.TopLeft() - indents.TopLeft();
    const TPoint end = NeedPages() ? text.BottomRight() + indents.BottomRight() : GetClientRect().BottomRight();

    if (TRizoRuler* ruler = Ruler.GetHorzRuler()) {
        // The sliders are those of a paragraph, which only a descendant that keeps records of its lines has.
        TRizoRulerOptions options = ruler->GetOptions();
        options.Set(roShowSliders, NeedStoreInfo());
        ruler->SetOptions(options);
        ShowPage(*ruler, {start.X, end.X}, indents.Left, indents.Right);
    }
    if (TRizoRuler* ruler = Ruler.GetVertRuler())
        ShowPage(*ruler, {start.Y - ruler->GetTop(), end.Y - ruler->GetTop()}, indents.Top, indents.Bottom);
}

void TCustomRizoEdit::RulerChanged(TObject* ruler, TObject* item)
{
    const auto* indentation = dynamic_cast<const TRizoRulerIndentation*>(item);
    if (ruler == nullptr || indentation == nullptr)
        return;
    TRizoPage& page = GetCurrentPage();
    const int indent = indentation->GetIndent();
    const bool vertical = ruler == Ruler.GetVertRuler();
    if (vertical && indentation->FromEnd)
        page.SetBottomIndent(indent);
    else if (vertical)
        page.SetTopIndent(indent);
    else if (indentation->FromEnd)
        page.SetRightIndent(indent);
    else
        page.SetLeftIndent(std::max(indent - GetSheetGutterIndent(), 0));
    // Also when the page has not taken the indent as it was dragged.
    UpdateRulers();
}
