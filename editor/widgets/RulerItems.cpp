#include "editor/widgets/RulerItems.h"

#include "toolkit/core/Publish.h"
#include "toolkit/graphics/Canvas.h"

namespace {

// A slider is drawn narrower than the area in which it can be grabbed.
constexpr int kRightInset = 2;

std::unique_ptr<TRizoRulerSlider> MakeSlider(TRizoRulerSliderType type)
{
    switch (type) {
    case rtLeft: return std::make_unique<TLeftRulerSlider>();
    case rtRight: return std::make_unique<TRightRulerSlider>();
    case rtBottom: return std::make_unique<TBottomRulerSlider>();
    default: return std::make_unique<TFirstRulerSlider>();
    }
}

} // namespace

PUBLISH(TRizoRulerItem, TCollectionItem, PROPERTY(Indent), FIELD(FromEnd))
PUBLISH(TRizoRulerSlider, TRizoRulerItem, FIELD(SliderType), FIELD(Orientation), FIELD(Top))

void TRizoRulerItem::SetIndent(int indent)
{
    indent = std::max(indent, 0);
    if (std::exchange(indent_, indent) != indent)
        Changed();
}

void TRizoRulerSlider::PaintToCanvas(TCanvas& canvas, const TRect& rect, TRizoSliderOrientation orientation) const
{
    const bool up = orientation == toUp;
    const int right = rect.Right - kRightInset;
    const int base = up ? rect.Bottom : rect.Top + 1;
    const int shoulders = (rect.Top + rect.Bottom) / 2 + (up ? 1 : 0);
    const TPoint tip{(rect.Left + right) / 2, up ? rect.Top + 1 : rect.Bottom};
    const TPoint corners[] = {{rect.Left, base}, {right, base}, {right, shoulders}, tip, {rect.Left, shoulders}};
    canvas.Polygon(corners);
}

void TLeftRulerSlider::PaintToCanvas(TCanvas& canvas, const TRect& rect, TRizoSliderOrientation /*orientation*/) const
{
    TRizoRulerSlider::PaintToCanvas(canvas, rect, toUp);
}

void TBottomRulerSlider::PaintToCanvas(TCanvas& canvas, const TRect& rect, TRizoSliderOrientation /*orientation*/) const
{
    canvas.Rectangle(rect);
}

// The inherited one would make sliders of no particular class.
void TRizoRulerSliders::Assign(const TPersistent& source)
{
    const auto* sliders = dynamic_cast<const TRizoRulerSliders*>(&source);
    if (sliders == nullptr || sliders == this)
        return TCollection::Assign(source);
    const UpdateGuard update{*this};
    Clear();
    for (const TRizoRulerSlider& slider : *sliders)
        AddSlider(slider.SliderType, slider.Orientation).Assign(slider);
}

TRizoRulerSlider& TRizoRulerSliders::AddSlider(TRizoRulerSliderType type, TRizoSliderOrientation orientation)
{
    auto slider = MakeSlider(type);
    slider->SliderType = type;
    slider->Orientation = orientation;
    return static_cast<TRizoRulerSlider&>(InsertItem(GetCount(), std::move(slider)));
}

TRizoRulerSlider* TRizoRulerSliders::Find(TRizoRulerSliderType type) const
{
    for (TRizoRulerSlider& slider : *this) {
        if (slider.SliderType == type)
            return &slider;
    }
    return nullptr;
}
