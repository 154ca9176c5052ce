// A holder of other controls with a frame and a caption. The system's own group box can't be a parent, so this one
// paints itself.
#pragma once

#include "toolkit/controls/CustomControl.h"

class TGroupBox : public TCustomControl
{
public:
    using TCustomControl::TCustomControl;

protected:
    void AdjustClientRect(TRect& rect) override;
    void Paint() override;
};
