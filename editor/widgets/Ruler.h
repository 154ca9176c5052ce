// A ruler along the top or the left of an editor: a scale across the page, the page's two indentations and, on a
// horizontal one, the sliders of a paragraph. Whatever has been dragged is reported when the button goes up.
//
// A position is a pixel of the client area along the ruler. The scale starts where the first indentation ends.
#pragma once

#include "editor/widgets/RulerItems.h"
#include "editor/widgets/RulerUnits.h"
#include "toolkit/controls/CustomControl.h"

enum TRizoRulerOrientation : std::uint8_t { roHorizontal, roVertical };

enum TRizoRulerOption : std::uint8_t {
    roDiscrete, // what is dragged snaps to the scale
    roShowSliders,
    roFixedIndents, // the indentations can't be dragged
    roDrawMoveLine, // a dotted line across the parent follows the drag
};
using TRizoRulerOptions = TSet<TRizoRulerOption>;

// (ruler, the slider or the indentation)
using TRizoRulerChangeEvent = TEvent<TObject*, TObject*>;

class TRizoRuler : public TCustomControl
{
    PUBLISHED

    // Ruler.cpp: settings and geometry.
public:
    explicit TRizoRuler(TComponent* owner);

    TRizoRulerOrientation GetOrientation() const { return orientation_; }
    void SetOrientation(TRizoRulerOrientation orientation);
    TRizoRulerOptions GetOptions() const { return options_; }
    void SetOptions(TRizoRulerOptions options);
    TRizoRulerUnits GetUnits() const { return units_; }
    void SetUnits(TRizoRulerUnits units) { SetShown(units_, units); }
    // For erPixels and erCharacters; at least 1.
    int GetPixelsPerMark() const { return pixelsPerMark_; }
    void SetPixelsPerMark(int pixels);
    int GetPageStart() const { return pageStart_; }
    void SetPageStart(int position) { SetShown(pageStart_, position); }
    int GetPageEnd() const { return pageEnd_; }
    void SetPageEnd(int position) { SetShown(pageEnd_, position); }

    // The setters take any value as it is, and leave the repainting to the caller.
    int GetLeftPageIndent() const { return GetPageIndent(0); }
    void SetLeftPageIndent(int indent) { SetPageIndent(0, indent); }
    int GetRightPageIndent() const { return GetPageIndent(1); }
    void SetRightPageIndent(int indent) { SetPageIndent(1, indent); }

    void SetIndentations(const TRizoRulerIndentations& indentations) { Indentations.Assign(indentations); }
    void SetSliders(const TRizoRulerSliders& sliders) { Sliders.Assign(sliders); }

    int IndentationPos(const TRizoRulerIndentation& indentation) const;
    TRect IndentationBoundsRect(const TRizoRulerIndentation& indentation) const;
    TRect IndentationHitRect(const TRizoRulerIndentation& indentation) const;
    int SliderPos(const TRizoRulerSlider& slider) const;
    TRect SliderBoundsRect(const TRizoRulerSlider& slider) const;
    // A distance as roDiscrete makes it.
    int GetDiscreteInterval(int distance) const;

    TRizoRulerIndentations Indentations{*this};
    TRizoRulerSliders Sliders{*this};
    TRizoRulerChangeEvent OnRulerChange;

private:
    template <class T>
    void SetShown(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    bool IsVertical() const { return orientation_ == roVertical; }
    int GetOrigin() const { return pageStart_ + GetLeftPageIndent(); }
    int GetPageIndent(int index) const;
    void SetPageIndent(int index, int indent);
    // The whole breadth of the ruler between two positions.
    TRect Section(int from, int to) const;
    // From the origin to a mark; the marks count from 1.
    long long MarkDistance(long long mark) const;
    void UpdateOrientation();
    void UpdateSliders();

    TRizoRulerOrientation orientation_ = roHorizontal;
    TRizoRulerOptions options_{roDiscrete, roShowSliders, roDrawMoveLine};
    TRizoRulerUnits units_ = erMilimeters;
    int pixelsPerMark_ = 8;
    int pageStart_ = 0;
    int pageEnd_ = 0;

    // RulerDragging.cpp
public:
    void WndProc(TMessage& message) override;
    // How far left a slider from the end may go, and how far right one from the start.
    int GetMaxLeftIndent() const;
    int GetMinRightIndent() const;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    virtual void RulerChanged(TObject* sender, TObject* item) { OnRulerChange(sender, item); }

private:
    TRizoRulerItem* ItemAt(TPoint point) const;
    TRizoRulerItem* GetDraggedItem() const;
    bool ShowSizingCursor();
    void SliderMove(TRizoRulerSlider& slider, int position);
    void IndentationMove(TRizoRulerIndentation& indentation, int position);
    void EndDrag();
    void MoveGuideLine(std::optional<int> position);
    void DrawLine(int position);

    std::optional<int> guideLine_;

    // RulerPainting.cpp
protected:
    void Paint() override;
    void FontChanged() override;

private:
    void PaintIndentation(const TRizoRulerIndentation& indentation);
    void PaintRuler();
    void PaintMarks(int direction);
    void PaintMark(int position, std::string_view text);
    HFONT GetRotatedFont();

    TGdiObject<HFONT> rotatedFont_;
};
