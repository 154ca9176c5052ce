// The canvas of a control. While the control paints, it draws where the toolkit says; at other times it borrows the
// window's device context, until the message loop is idle or the control moves. Without a window it can only measure.
#pragma once

#include "toolkit/graphics/Canvas.h"

#include <functional>

class TControl;

class TControlCanvas : public TCanvas
{
public:
    explicit TControlCanvas(TControl& control) : control_{control} {}
    ~TControlCanvas() override;

    // Runs `paint` on that device context, with the control's font and a brush of its colour.
    void PaintOn(HDC dc, const std::function<void()>& paint);

    // Gives back the device contexts that were borrowed from one window, or with null from the screen.
    static void ReturnBorrowed(HWND window);
    static void ReturnAllBorrowed();

protected:
    void CreateHandle() override;

private:
    void Return();

    TControl& control_;
    HWND window_ = nullptr;
    std::optional<TWindowDC> borrowed_;
};
