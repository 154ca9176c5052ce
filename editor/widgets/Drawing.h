// Small figures that the editor draws. Each leaves the canvas's pen and brush as they were.
#pragma once

#include "toolkit/graphics/Canvas.h"

namespace Rizocontrols {

bool IsMonoFont(const TFont& font);

// The wavy line under a misspelt word. The waves of neighbouring rectangles join.
void DrawLiveSpell(TCanvas& canvas, const TRect& rect, TColor color);

// Fills the rectangle at the origin with bands, which are rows when `vertical`.
void PaintGradient(TCanvas& canvas, int width, int height, TColor startColor, TColor endColor, bool vertical);

// Fills the part of `rect` that lies outside `inner`.
void PaintBoundingRect(TCanvas& canvas, const TRect& rect, const TRect& inner, TColor color);

// Two lines down the rectangle: at x in the colour, and to the right of that with the pen.
void PaintGutterLine(TCanvas& canvas, const TRect& rect, int x, TColor color, const TPen& pen);

} // namespace Rizocontrols
