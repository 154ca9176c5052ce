// An area that its owner paints, through GetCanvas.
#pragma once

#include "toolkit/controls/CustomControl.h"

class TPaintBox : public TGraphicControl
{
    PUBLISHED

public:
    using TGraphicControl::TGraphicControl;

    TNotifyEvent OnPaint;

protected:
    void Paint() override { OnPaint(this); }
};
