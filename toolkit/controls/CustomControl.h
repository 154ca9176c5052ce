// The bases of controls that paint themselves: without a window of their own, and with one.
#pragma once

#include "toolkit/controls/ControlCanvas.h"
#include "toolkit/controls/WinControl.h"

// Paints on its parent, which must be a window that the toolkit paints (a form, a TCustomControl), and gets its mouse
// messages from it. It can't take the focus.
class TGraphicControl : public TControl
{
public:
    using TControl::TControl;

    // Paint finds it with the control's font and colour. At other times it draws straight on the screen.
    TCanvas& GetCanvas() { return canvas_; }

    void WndProc(TMessage& message) override;

protected:
    // The parent's background is already there.
    virtual void Paint() {}

private:
    TControlCanvas canvas_{*this};
};

class TCustomControl : public TWinControl
{
public:
    explicit TCustomControl(TComponent* owner);

    // Paint finds it with the control's font and colour. At other times it draws straight on the screen.
    TCanvas& GetCanvas() { return canvas_; }

protected:
    // Draws off screen over the control's colour; with csOpaque in ControlStyle, on the bare screen.
    virtual void Paint() {}
    void PaintWindow(HDC dc) override;

private:
    TControlCanvas canvas_{*this};
};
