#include "toolkit/controls/Bevel.h"

#include "toolkit/core/Publish.h"
#include "toolkit/system/Win32Geometry.h"

PUBLISH(TBevel, TGraphicControl, PROPERTY(Shape))

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    Invalidate();
}

void TBevel::Paint()
{
    constexpr UINT kSides[] = {BF_RECT, BF_RECT, BF_TOP, BF_LEFT, 0};
    RECT area = ToWin32(GetClientRect());
    DrawEdge(GetCanvas().GetHandle(), &area, shape_ == bsBox ? BDR_SUNKENOUTER : EDGE_ETCHED, kSides[shape_]);
}
