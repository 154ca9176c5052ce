// The arithmetic of placing controls: alignment to an edge, anchors and size limits. It knows no window.
#pragma once

#include "toolkit/core/Geometry.h"
#include "toolkit/core/Set.h"

#include <cstdint>

// Aligned controls are served in this order.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind : std::uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

// 0 stands for no limit. Where the two contradict each other, the minimum holds.
struct TSizeLimits
{
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    TSize Apply(TSize size) const;
};

// Where a control was put, and how large its parent was then. Anchored bounds are always worked out from here, so
// squeezing a window to nothing and opening it again loses no pixel.
struct TAnchorBase
{
    TRect Bounds;
    TSize ParentSize;
};

// A control anchored to both edges of an axis stretches; one anchored to neither keeps its distance to the middle.
TRect AnchoredBounds(const TAnchorBase& base, TAnchors anchors, TSize parentSize);

// Cuts the place of an aligned control of that size off `rest`.
TRect TakeAlignedBounds(TRect& rest, TAlign align, TSize size);

// Moves a rectangle as little as it takes to lie in `area`; if it is too large, its top left corner stays inside.
TRect MovedInto(const TRect& rect, const TRect& area);

TRect CenteredOn(TSize size, const TRect& area);
