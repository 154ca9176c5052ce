// A drawing surface: a device context with a pen, a brush and a font.
//
// The three are values that can be changed at any time, with or without a device context. What has changed is put
// into the context when it is next used, by an operation here or through GetHandle; what has not is left alone, so
// direct calls such as SetBkMode keep their effect. Text has the brush's colour behind it while the brush is solid.
#pragma once

#include "toolkit/core/Geometry.h"
#include "toolkit/graphics/Brush.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/graphics/GdiObject.h"
#include "toolkit/graphics/Pen.h"

#include <optional>
#include <span>

class TGraphic;

class TCanvas : public TObject
{
public:
    TCanvas() = default;
    explicit TCanvas(HDC dc) { SetHandle(dc); }
    ~TCanvas() override { SetHandle(nullptr); }

    // Ready to draw with the pen, the brush and the font as they are now.
    HDC GetHandle();
    bool HandleAllocated() const { return dc_ != nullptr; }
    // Borrows a device context. The former one gets back the pen, brush and font that it came with.
    void SetHandle(HDC dc);

    // The bounds of what can be drawn on.
    TRect GetClipRect();
    // These two last until the end of a TCanvasState. The origin is the pixel at which hatches begin.
    void IntersectClip(const TRect& rect);
    void SetBrushOrigin(TPoint origin);
    TColor GetPixel(int x, int y);

    // With the pen. A line stops short of its end point.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(TPoint from, TPoint to);
    void Polyline(std::span<const TPoint> points);
    void PolyBezier(std::span<const TPoint> points);

    // Outlined with the pen and filled with the brush.
    void Rectangle(const TRect& rect);
    void Polygon(std::span<const TPoint> points);

    // With the brush.
    void FillRect(const TRect& rect);
    // With a colour, leaving the brush as it is.
    void FillRect(const TRect& rect, TColor color);
    // A frame of one pixel that looks raised or sunken, by its two colours.
    void Frame3D(const TRect& rect, TColor topLeft, TColor bottomRight);
    // Drawing it again removes it.
    void DrawFocusRect(const TRect& rect);

    TSize TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).Width; }
    int TextHeight(std::string_view text) { return TextExtent(text).Height; }
    void TextOut(int x, int y, std::string_view text);
    // Clipped to the rectangle, all of which gets the background.
    void TextRect(const TRect& rect, int x, int y, std::string_view text);
    // Laid out by the system's DT_* flags. Returns the rectangle, which DT_CALCRECT fits to the text.
    TRect FormatText(const TRect& rect, std::string_view text, UINT flags);

    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);
    void CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect);

    TPen Pen;
    TBrush Brush;
    TFont Font;

protected:
    // Called when a device context is needed and there is none: a descendant finds one and calls SetHandle.
    virtual void CreateHandle() {}

private:
    friend class TCanvasState;

    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();
    void ReleaseTools();

    HDC dc_ = nullptr;
    HGDIOBJ formerPen_ = nullptr;
    HGDIOBJ formerBrush_ = nullptr;
    HGDIOBJ formerFont_ = nullptr;
    // What the device context was last given; empty while it has its own.
    std::optional<TPenData> appliedPen_;
    std::optional<TBrushData> appliedBrush_;
    std::optional<TFontData> appliedFont_;
    // Plain pens and brushes need none: the device context has one of each whose colour can be set.
    TGdiObject<HPEN> pen_;
    TGdiObject<HBRUSH> brush_;
};

// Puts back a canvas's pen, brush, font, clipping and origin at the end of a scope. On a canvas, use this and not
// TSavedDC, which would change the selections behind its back.
class [[nodiscard]] TCanvasState : NonCopyable
{
public:
    explicit TCanvasState(TCanvas& canvas);
    ~TCanvasState();

private:
    TCanvas& canvas_;
    TPenData pen_;
    TBrushData brush_;
    TFontData font_;
    HDC dc_;
    int saved_ = 0;
};

// Stretches them when the rectangles differ in size.
void CopyPixels(HDC target, const TRect& to, HDC source, const TRect& from);

// The size of one line of text on the screen.
TSize MeasureText(const TFont& font, std::string_view text);
// A canvas that measures as the screen does. It is kept: asking the screen for a device context for every label is
// a good part of the time that creating a form takes.
TCanvas& MeasuringCanvas();
