#include "editor/widgets/Ruler.h"

#include "editor/base/Environment.h"
#include "toolkit/core/Publish.h"

namespace {

constexpr int kBreadth = 26;
constexpr int kInitialLength = 400;
constexpr int kFontSize = 7;

constexpr int kIndentationReach = 4;
constexpr TSize kSliderSize{10, 8};
constexpr int kUpperSliderTop = 3;
// These two from the bottom of the ruler.
constexpr int kLowerSliderRise = 15;
constexpr int kBoxRise = 8;

// A mark stands every 2.5 mm or every quarter of an inch. Millimetres are counted in tenths.
constexpr int kTenthsPerMark = 25;
constexpr int kTenthsPerInch = 254;
constexpr int kMarksPerInch = 4;

// So many pixels hold so many marks.
struct TScale
{
    int Pixels;
    int Marks;
};

TScale ScaleOf(TRizoRulerUnits units)
{
    const int inch = Rizoutils::DeviceCaps().X;
    return units == erInches ? TScale{inch, kMarksPerInch} : TScale{inch * kTenthsPerMark, kTenthsPerInch};
}

// As MulDiv rounds, half away from zero, but as far as a long long goes.
long long Scaled(long long value, long long times, long long per)
{
    const long long product = value * times;
    return (product + (product < 0 ? -per : per) / 2) / per;
}

bool CountsPixels(TRizoRulerUnits units)
{
    return units == erPixels || units == erCharacters;
}

} // namespace

PUBLISH(TRizoRuler, TCustomControl, PROPERTY(Orientation), PROPERTY(Options), PROPERTY(Units), PROPERTY(PixelsPerMark),
        PROPERTY(PageStart), PROPERTY(PageEnd), FIELD(Indentations), FIELD(OnRulerChange))

TRizoRuler::TRizoRuler(TComponent* owner) : TCustomControl{owner}
{
    GetFont().SetName("Times New Roman");
    GetFont().SetSize(kFontSize);
    SetColor(clWindow);
    // Or it would show the text cursor of the editor that it lies on.
    SetCursor(crArrow);
    Indentations.Add();
    Indentations.Add().FromEnd = true;
    UpdateOrientation();
}

void TRizoRuler::SetOrientation(TRizoRulerOrientation orientation)
{
    if (std::exchange(orientation_, orientation) != orientation)
        UpdateOrientation();
}

void TRizoRuler::UpdateOrientation()
{
    if (IsVertical()) {
        SetBounds(GetLeft(), GetTop(), kBreadth, kInitialLength);
    } else {
        SetBounds(GetLeft(), GetTop(), kInitialLength, kBreadth);
        SetPageStart(0);
        SetPageEnd(kInitialLength);
    }
    UpdateSliders();
}

void TRizoRuler::UpdateSliders()
{
    Sliders.Clear();
    if (IsVertical() || !options_.Contains(roShowSliders))
        return;
    Sliders.AddSlider(rtFirst, toDown).Top = kUpperSliderTop;
    TRizoRulerSlider& right = Sliders.AddSlider(rtRight, toDown);
    right.FromEnd = true;
    right.Top = GetHeight() - kLowerSliderRise;
    Sliders.AddSlider(rtLeft, toUp).Top = right.Top;
    Sliders.AddSlider(rtBottom, toUp).Top = GetHeight() - kBoxRise;
}

void TRizoRuler::SetOptions(TRizoRulerOptions options)
{
    const bool hadSliders = options_.Contains(roShowSliders);
    SetShown(options_, options);
    if (hadSliders != options.Contains(roShowSliders))
        UpdateSliders();
}

void TRizoRuler::SetPixelsPerMark(int pixels)
{
    pixels = std::max(pixels, 1);
    if (std::exchange(pixelsPerMark_, pixels) != pixels && CountsPixels(units_))
        Invalidate();
}

int TRizoRuler::GetPageIndent(int index) const
{
    return index < Indentations.GetCount() ? Indentations[index].GetIndent() : 0;
}

void TRizoRuler::SetPageIndent(int index, int indent)
{
    if (index < Indentations.GetCount())
        Indentations[index].indent_ = indent;
}

TRect TRizoRuler::Section(int from, int to) const
{
    return IsVertical() ? TRect{0, from, GetWidth(), to} : TRect{from, 0, to, GetHeight()};
}

int TRizoRuler::IndentationPos(const TRizoRulerIndentation& indentation) const
{
    return indentation.FromEnd ? pageEnd_ - indentation.GetIndent() : pageStart_ + indentation.GetIndent();
}

TRect TRizoRuler::IndentationBoundsRect(const TRizoRulerIndentation& indentation) const
{
    const int position = IndentationPos(indentation);
    return indentation.FromEnd ? Section(position, pageEnd_) : Section(pageStart_, position);
}

TRect TRizoRuler::IndentationHitRect(const TRizoRulerIndentation& indentation) const
{
    const int position = IndentationPos(indentation);
    return Section(position - kIndentationReach, position + kIndentationReach);
}

int TRizoRuler::SliderPos(const TRizoRulerSlider& slider) const
{
    return slider.FromEnd ? pageEnd_ - GetRightPageIndent() - slider.GetIndent() : GetOrigin() + slider.GetIndent();
}

TRect TRizoRuler::SliderBoundsRect(const TRizoRulerSlider& slider) const
{
    return TRect::FromBounds(SliderPos(slider) - kSliderSize.Width / 2, slider.Top, kSliderSize.Width,
                             kSliderSize.Height);
}

int TRizoRuler::GetDiscreteInterval(int distance) const
{
    if (!options_.Contains(roDiscrete))
        return distance;
    if (CountsPixels(units_))
        return distance / pixelsPerMark_ * pixelsPerMark_;
    const TScale scale = ScaleOf(units_);
    return static_cast<int>(MarkDistance(MulDiv(distance, scale.Marks, scale.Pixels)));
}

long long TRizoRuler::MarkDistance(long long mark) const
{
    if (units_ == erPixels)
        return mark * pixelsPerMark_;
    // A character has its mark over the middle of its cell.
    if (units_ == erCharacters)
        return (mark - 1) * pixelsPerMark_ + pixelsPerMark_ / 2;
    const TScale scale = ScaleOf(units_);
    return Scaled(mark, scale.Pixels, scale.Marks);
}
