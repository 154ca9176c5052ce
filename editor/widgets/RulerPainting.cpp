// The picture of a ruler, from back to front: the indentations, the frame around the scale, its marks, the sliders.
#include "editor/widgets/Drawing.h"
#include "editor/widgets/Ruler.h"
#include "editor/widgets/RulerMarks.h"

namespace {

// The frame before and behind the scale, across the ruler.
constexpr int kNearBand = 5;
constexpr int kFarBand = 7;
constexpr int kIndentationEdge = 2;
constexpr int kMarkInset = 6;
constexpr int kMarksPerNumber = 4;
// In tenths of a degree.
constexpr int kQuarterTurn = 900;

AnsiString MarkText(long long mark, TRizoRulerUnits units)
{
    if (mark % kMarksPerNumber == 0)
        return IntToStr(units == erCharacters ? mark : mark / kMarksPerNumber);
    return mark % 2 == 0 ? "|" : "·";
}

} // namespace

void TRizoRuler::Paint()
{
    for (const TRizoRulerIndentation& indentation : Indentations)
        PaintIndentation(indentation);
    PaintRuler();

    TCanvas& canvas = GetCanvas();
    canvas.Pen.SetData({.Color = clWindowText});
    canvas.Brush.SetData({.Color = clBtnFace});
    for (const TRizoRulerSlider& slider : Sliders)
        slider.PaintToCanvas(canvas, SliderBoundsRect(slider), slider.Orientation);
}

void TRizoRuler::PaintIndentation(const TRizoRulerIndentation& indentation)
{
    const TRect bounds = IndentationBoundsRect(indentation);
    if (bounds.IsEmpty())
        return;
    const int edge = IndentationPos(indentation) - (indentation.FromEnd ? 0 : kIndentationEdge);
    GetCanvas().FillRect(bounds, clBtnShadow);
    GetCanvas().FillRect(Section(edge, edge + kIndentationEdge), clBtnFace);
}

void TRizoRuler::PaintRuler()
{
    TRect scale = Section(pageStart_, std::max(pageEnd_, pageStart_));
    (IsVertical() ? scale.Left : scale.Top) += kNearBand;
    (IsVertical() ? scale.Right : scale.Bottom) -= kFarBand;
    Rizocontrols::PaintBoundingRect(GetCanvas(), GetClientRect(), scale, clBtnFace);

    GetCanvas().Brush.SetStyle(bsClear);
    PaintMarks(-1);
    PaintMarks(1);
}

void TRizoRuler::PaintMarks(int direction)
{
    // A page may reach far out of the window. The text of a mark that is just outside still shows in part.
    const int length = IsVertical() ? GetHeight() : GetWidth();
    const int reach = GetCanvas().TextWidth("000");
    const int first = std::max(pageStart_, -reach);
    const int last = std::min(pageEnd_, length + reach);
    WalkMarks(
        0LL + pageStart_ + GetLeftPageIndent(), direction, first, last,
        [this](long long mark) { return MarkDistance(mark); },
        [this](long long mark, int position) { PaintMark(position, MarkText(mark, units_)); });
}

void TRizoRuler::PaintMark(int position, std::string_view text)
{
    TCanvas& canvas = GetCanvas();
    const int half = canvas.TextWidth(text) / 2;
    if (!IsVertical())
        return canvas.TextOut(position - half, kMarkInset, text);
    const TSelectedObject font{canvas.GetHandle(), GetRotatedFont()};
    canvas.TextOut(kMarkInset, position + half, text);
}

HFONT TRizoRuler::GetRotatedFont()
{
    if (!rotatedFont_) {
        LOGFONTA font{};
        GetObjectA(GetFont().GetHandle(), sizeof font, &font);
        font.lfEscapement = font.lfOrientation = kQuarterTurn;
        rotatedFont_ = TGdiObject{CreateFontIndirectA(&font)};
    }
    return rotatedFont_.get();
}

void TRizoRuler::FontChanged()
{
    rotatedFont_.reset();
    TCustomControl::FontChanged();
}
