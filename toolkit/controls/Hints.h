// Hints: the small window that shows one, and the timing by which controls' hints come and go under the mouse.
#pragma once

#include "toolkit/controls/CustomControl.h"

// In milliseconds: until a hint appears, until it does while another is showing, and until it goes.
inline constexpr int kHintPause = 500;
inline constexpr int kHintShortPause = 0;
inline constexpr int kHintHidePause = 2500;

// How far below the mouse a hint opens: it clears the arrow.
inline constexpr int kHintDropBelowCursor = 20;

// A topmost window without a parent, which takes neither the focus nor the mouse. Its bounds are on the screen.
class THintWindow : public TCustomControl
{
public:
    explicit THintWindow(TComponent* owner);

    // Shows the text in a rectangle, moved as far as it takes to lie on the screen. Hide takes it away.
    virtual void ActivateHint(const TRect& rect, std::string_view text);
    TSize MeasureHint(std::string_view text);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
    bool IsTopLevel() const override { return true; }
};

// Told of each move of the mouse over a control, in its client coordinates.
void TrackHint(TControl& control, TPoint point);
// Takes the hint away. It doesn't come back before the mouse has been somewhere else.
void SuppressHint();
// The mouse has left the control.
void CancelHint();
