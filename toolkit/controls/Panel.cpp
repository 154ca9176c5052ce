#include "toolkit/controls/Panel.h"

#include "toolkit/core/Publish.h"

PUBLISH(TPanel, TCustomControl, PROPERTY(BevelOuter))

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    bevel_ = bevel;
    Realign();
    Invalidate();
}

void TPanel::AdjustClientRect(TRect& rect)
{
    if (bevel_ != bvNone)
        rect = rect.Inflated(-1, -1);
}

void TPanel::Paint()
{
    if (bevel_ == bvLowered)
        GetCanvas().Frame3D(GetClientRect(), clBtnShadow, clBtnHighlight);
    else if (bevel_ == bvRaised)
        GetCanvas().Frame3D(GetClientRect(), clBtnHighlight, clBtnShadow);
}
