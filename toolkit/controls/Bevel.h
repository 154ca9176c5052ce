// A frame or a line that sets parts of a window apart.
#pragma once

#include "toolkit/controls/CustomControl.h"

// A box is sunken; a frame and the lines are grooves; a spacer shows nothing.
enum TBevelShape : std::uint8_t { bsBox, bsFrame, bsTopLine, bsLeftLine, bsSpacer };

class TBevel : public TGraphicControl
{
    PUBLISHED

public:
    using TGraphicControl::TGraphicControl;

    TBevelShape GetShape() const { return shape_; }
    void SetShape(TBevelShape shape);

protected:
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
};
