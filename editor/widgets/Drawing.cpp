#include "editor/widgets/Drawing.h"

#include "toolkit/graphics/Bitmap.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr int kWaveLength = 6;
constexpr int kWaveStep = 2;
constexpr int kPointsPerWave = kWaveLength / kWaveStep;

int RoundDown(int value, int multiple)
{
    return value - (value % multiple + multiple) % multiple;
}

int RoundUp(int value, int multiple)
{
    return RoundDown(value + multiple - 1, multiple);
}

} // namespace

namespace Rizocontrols {

bool IsMonoFont(const TFont& font)
{
    TBitmap scratch{{1, 1}};
    scratch.GetCanvas().Font.Assign(font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(scratch.GetCanvas().GetHandle(), &metrics);
    // Despite its name, the flag marks a variable pitch.
    return (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
}

void DrawLiveSpell(TCanvas& canvas, const TRect& rect, TColor color)
{
    const int left = RoundDown(rect.Left, kWaveLength);
    const int waves = std::max((RoundUp(rect.Right, kWaveLength) - left) / kWaveLength, 1);
    std::vector<TPoint> points;
    for (int i = 0; i <= waves * kPointsPerWave; ++i)
        points.push_back({left + kWaveStep * i, rect.Bottom - 1 + kWaveStep * (i % kPointsPerWave - 1)});

    const TCanvasState state{canvas};
    canvas.Pen.SetData({.Color = color});
    canvas.PolyBezier(points);
}

void PaintGradient(TCanvas& canvas, int width, int height, TColor startColor, TColor endColor, bool vertical)
{
    if (width < 1 || height < 1)
        return;
    const COLORREF start = ColorToRGB(startColor);
    const COLORREF end = ColorToRGB(endColor);
    const int red = GetRValue(end) - GetRValue(start);
    const int green = GetGValue(end) - GetGValue(start);
    const int blue = GetBValue(end) - GetBValue(start);

    const int length = vertical ? height : width;
    const int band = length / (std::max({std::abs(red), std::abs(green), std::abs(blue)}) + 1) + 1;
    for (int at = 0; at < length; at += band) {
        const auto blend = [&](int from, int change) { return static_cast<BYTE>(from + at * change / length); };
        const int next = std::min(at + band, length);
        canvas.FillRect(
            vertical ? TRect{0, at, width, next} : TRect{at, 0, next, height},
            RGBToColor(blend(GetRValue(start), red), blend(GetGValue(start), green), blend(GetBValue(start), blue)));
    }
}

void PaintBoundingRect(TCanvas& canvas, const TRect& rect, const TRect& inner, TColor color)
{
    const TRect strips[] = {{rect.Left, rect.Top, inner.Left, rect.Bottom},
                            {inner.Right, rect.Top, rect.Right, rect.Bottom},
                            {inner.Left, rect.Top, inner.Right, inner.Top},
                            {inner.Left, inner.Bottom, inner.Right, rect.Bottom}};
    for (const TRect& strip : strips) {
        if (const TRect shown = strip.Intersection(rect); !shown.IsEmpty())
            canvas.FillRect(shown, color);
    }
}

void PaintGutterLine(TCanvas& canvas, const TRect& rect, int x, TColor color, const TPen& pen)
{
    const TCanvasState state{canvas};
    canvas.Pen.Assign(pen);
    canvas.Line({x + 1, rect.Top}, {x + 1, rect.Bottom + 1});
    canvas.Pen.SetColor(color);
    canvas.Line({x, rect.Top}, {x, rect.Bottom + 1});
}

} // namespace Rizocontrols
