// What can be dragged on a ruler: the two indentations of the page and the sliders of a paragraph.
// Each keeps its distance from its own end of the page; the ruler knows where that is.
#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/core/Collection.h"

#include <cstdint>

class TCanvas;

enum TRizoRulerSliderType : std::uint8_t { rtFirst, rtLeft, rtRight, rtBottom };
enum TRizoSliderOrientation : std::uint8_t { toUp, toDown };

class TRizoRulerItem : public TCollectionItem
{
    PUBLISHED

public:
    // In pixels, never below 0.
    int GetIndent() const { return indent_; }
    void SetIndent(int indent);

    // Measured back from the end of the page.
    bool FromEnd = false;
    bool Dragging = false;

protected:
    explicit TRizoRulerItem(int indent) : indent_{indent} {}

private:
    friend class TRizoRuler;

    int indent_;
};

class TRizoRulerIndentation : public TRizoRulerItem
{
public:
    TRizoRulerIndentation() : TRizoRulerItem{kInitialIndent} {}

private:
    static constexpr int kInitialIndent = 36;
};

class TRizoRulerSlider : public TRizoRulerItem
{
    PUBLISHED

public:
    TRizoRulerSlider() : TRizoRulerItem{0} {}

    // With the canvas's pen and brush. This one is a pentagon that points the given way.
    virtual void PaintToCanvas(TCanvas& canvas, const TRect& rect, TRizoSliderOrientation orientation) const;

    TRizoRulerSliderType SliderType = rtFirst;
    TRizoSliderOrientation Orientation = toUp;
    int Top = 0;
};

class TFirstRulerSlider : public TRizoRulerSlider
{};

// Points up, whatever its orientation.
class TLeftRulerSlider : public TRizoRulerSlider
{
public:
    void PaintToCanvas(TCanvas& canvas, const TRect& rect, TRizoSliderOrientation orientation) const override;
};

class TRightRulerSlider : public TLeftRulerSlider
{};

// The box under the left slider, which moves the whole paragraph.
class TBottomRulerSlider : public TRizoRulerSlider
{
public:
    void PaintToCanvas(TCanvas& canvas, const TRect& rect, TRizoSliderOrientation orientation) const override;
};

// Any change repaints the ruler.
template <class Item>
class TRizoRulerItems : public TCollectionOf<Item>
{
public:
    explicit TRizoRulerItems(TControl& ruler) : ruler_{ruler} {}

protected:
    void Update(TCollectionItem* /*item*/) override { ruler_.Invalidate(); }

private:
    TControl& ruler_;
};

// The first is the indent at the start of the page, the second that at its end.
using TRizoRulerIndentations = TRizoRulerItems<TRizoRulerIndentation>;

class TRizoRulerSliders : public TRizoRulerItems<TRizoRulerSlider>
{
public:
    using TRizoRulerItems::TRizoRulerItems;

    void Assign(const TPersistent& source) override;
    TRizoRulerSlider& AddSlider(TRizoRulerSliderType type, TRizoSliderOrientation orientation);
    // Null when there is none of that type.
    TRizoRulerSlider* Find(TRizoRulerSliderType type) const;
};
