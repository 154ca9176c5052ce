// A plain holder of other controls, flat or with an edge of one pixel.
#pragma once

#include "toolkit/controls/CustomControl.h"

enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };

class TPanel : public TCustomControl
{
    PUBLISHED

public:
    using TCustomControl::TCustomControl;

    // bvNone at first.
    TPanelBevel GetBevelOuter() const { return bevel_; }
    void SetBevelOuter(TPanelBevel bevel);

protected:
    void AdjustClientRect(TRect& rect) override;
    void Paint() override;

private:
    TPanelBevel bevel_ = bvNone;
};
