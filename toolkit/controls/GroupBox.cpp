#include "toolkit/controls/GroupBox.h"

#include "toolkit/system/Win32Geometry.h"

#include <cstdlib>

namespace {

constexpr int kFrameWidth = 2;
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

} // namespace

void TGroupBox::AdjustClientRect(TRect& rect)
{
    rect = rect.Inflated(-kFrameWidth, -kFrameWidth);
    rect.Top += std::abs(GetFont().GetHeight()) + kCaptionGap;
}

void TGroupBox::Paint()
{
    TCanvas& canvas = GetCanvas();
    canvas.Font.Assign(GetFont());
    canvas.Brush.SetColor(GetColor());
    const AnsiString caption = GetCaption();
    const TSize extent = canvas.TextExtent(caption);

    RECT frame = ToWin32(GetClientRect());
    frame.top += canvas.TextHeight(" ") / 2;
    DrawEdge(canvas.GetHandle(), &frame, EDGE_ETCHED, BF_RECT);

    if (caption.empty())
        return;
    const int right = std::min(kCaptionLeft + extent.Width, GetClientWidth() - kCaptionLeft);
    const TRect place{kCaptionLeft, 0, right, extent.Height};
    canvas.FillRect(place.Inflated(kCaptionGap, 0));
    canvas.FormatText(place, caption, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP);
}
