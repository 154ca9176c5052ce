#include "toolkit/controls/Layout.h"

#include <algorithm>

namespace {

int Limited(int length, int minimum, int maximum)
{
    return std::max({maximum > 0 ? std::min(length, maximum) : length, minimum, 0});
}

void FollowAnchors(int& start, int& end, bool holdsStart, bool holdsEnd, int growth)
{
    if (!holdsStart && !holdsEnd) {
        start += growth / 2;
        end += growth / 2;
    } else if (holdsEnd) {
        start += holdsStart ? 0 : growth;
        end = std::max(start, end + growth);
    }
}

} // namespace

TSize TSizeLimits::Apply(TSize size) const
{
    return {Limited(size.Width, MinWidth, MaxWidth), Limited(size.Height, MinHeight, MaxHeight)};
}

TRect AnchoredBounds(const TAnchorBase& base, TAnchors anchors, TSize parentSize)
{
    TRect bounds = base.Bounds;
    FollowAnchors(bounds.Left, bounds.Right, anchors.Contains(akLeft), anchors.Contains(akRight),
                  parentSize.Width - base.ParentSize.Width);
    FollowAnchors(bounds.Top, bounds.Bottom, anchors.Contains(akTop), anchors.Contains(akBottom),
                  parentSize.Height - base.ParentSize.Height);
    return bounds;
}

TRect TakeAlignedBounds(TRect& rest, TAlign align, TSize size)
{
    TRect bounds = rest;
    switch (align) {
    case alTop: rest.Top = bounds.Bottom = rest.Top + size.Height; break;
    case alBottom: rest.Bottom = bounds.Top = rest.Bottom - size.Height; break;
    case alLeft: rest.Left = bounds.Right = rest.Left + size.Width; break;
    case alRight: rest.Right = bounds.Left = rest.Right - size.Width; break;
    case alNone:
    case alClient: break;
    }
    return TRect::FromBounds(bounds.Left, bounds.Top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0));
}

TRect MovedInto(const TRect& rect, const TRect& area)
{
    const int left = std::max(std::min(rect.Left, area.Right - rect.Width()), area.Left);
    const int top = std::max(std::min(rect.Top, area.Bottom - rect.Height()), area.Top);
    return TRect::FromBounds(left, top, rect.Width(), rect.Height());
}

TRect CenteredOn(TSize size, const TRect& area)
{
    return TRect::FromBounds(area.Left + (area.Width() - size.Width) / 2, area.Top + (area.Height() - size.Height) / 2,
                             size.Width, size.Height);
}
