#include "toolkit/graphics/Canvas.h"

#include "toolkit/graphics/Graphic.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

static_assert(psSolid == PS_SOLID && psDash == PS_DASH && psDot == PS_DOT && psDashDot == PS_DASHDOT);
static_assert(psDashDotDot == PS_DASHDOTDOT && psClear == PS_NULL);
static_assert(bsDiagCross - bsHorizontal == HS_DIAGCROSS && bsFDiagonal - bsHorizontal == HS_FDIAGONAL);

constexpr int kMixModes[] = {R2_COPYPEN, R2_NOT, R2_XORPEN, R2_NOTXORPEN};

const POINT* AsPoints(std::span<const TPoint> points)
{
    static_assert(sizeof(TPoint) == sizeof(POINT));
    return reinterpret_cast<const POINT*>(points.data());
}

} // namespace

HDC TCanvas::GetHandle()
{
    if (dc_ == nullptr)
        CreateHandle();
    if (dc_ == nullptr)
        return nullptr;
    if (appliedPen_ != Pen.GetData())
        ApplyPen();
    if (appliedBrush_ != Brush.GetData())
        ApplyBrush();
    if (appliedFont_ != Font.GetData())
        ApplyFont();
    return dc_;
}

void TCanvas::SetHandle(HDC dc)
{
    ReleaseTools();
    dc_ = dc;
    if (dc_ == nullptr)
        return;
    formerPen_ = GetCurrentObject(dc_, OBJ_PEN);
    formerBrush_ = GetCurrentObject(dc_, OBJ_BRUSH);
    formerFont_ = GetCurrentObject(dc_, OBJ_FONT);
}

void TCanvas::ReleaseTools()
{
    // The three are always applied together.
    if (!appliedPen_)
        return;
    for (const HGDIOBJ former : {formerPen_, formerBrush_, formerFont_})
        SelectObject(dc_, former);
    SetROP2(dc_, R2_COPYPEN);
    appliedPen_.reset();
    appliedBrush_.reset();
    appliedFont_.reset();
    pen_.reset();
    brush_.reset();
}

void TCanvas::ApplyPen()
{
    const COLORREF color = ColorToRGB(Pen.GetColor());
    const bool plain = Pen.GetStyle() == psSolid && Pen.GetWidth() <= 1;
    TGdiObject pen{plain ? nullptr : CreatePen(Pen.GetStyle(), Pen.GetWidth(), color)};
    SelectObject(dc_, pen ? pen.get() : GetStockObject(DC_PEN));
    SetDCPenColor(dc_, color);
    SetROP2(dc_, kMixModes[Pen.GetMode()]);
    pen_ = std::move(pen);
    appliedPen_ = Pen.GetData();
}

void TCanvas::ApplyBrush()
{
    const COLORREF color = ColorToRGB(Brush.GetColor());
    const TBrushStyle style = Brush.GetStyle();
    TGdiObject brush{style >= bsHorizontal ? CreateHatchBrush(style - bsHorizontal, color) : nullptr};
    SelectObject(dc_, brush ? brush.get() : GetStockObject(style == bsClear ? NULL_BRUSH : DC_BRUSH));
    SetDCBrushColor(dc_, color);
    SetBkColor(dc_, style == bsSolid ? color : ColorToRGB(clWindow));
    SetBkMode(dc_, style == bsSolid ? OPAQUE : TRANSPARENT);
    brush_ = std::move(brush);
    appliedBrush_ = Brush.GetData();
}

void TCanvas::ApplyFont()
{
    SelectObject(dc_, Font.GetHandle());
    SetTextColor(dc_, ColorToRGB(Font.GetColor()));
    appliedFont_ = Font.GetData();
}

TRect TCanvas::GetClipRect()
{
    RECT box{};
    GetClipBox(GetHandle(), &box);
    return FromWin32(box);
}

void TCanvas::IntersectClip(const TRect& rect)
{
    // The system would turn a rectangle that is inside out into a proper one.
    const TRect clip = rect.IsEmpty() ? TRect{} : rect;
    IntersectClipRect(GetHandle(), clip.Left, clip.Top, clip.Right, clip.Bottom);
}

void TCanvas::SetBrushOrigin(TPoint origin)
{
    SetBrushOrgEx(GetHandle(), origin.X, origin.Y, nullptr);
}

TColor TCanvas::GetPixel(int x, int y)
{
    return TColor{static_cast<std::int32_t>(::GetPixel(GetHandle(), x, y))};
}

void TCanvas::MoveTo(int x, int y)
{
    MoveToEx(GetHandle(), x, y, nullptr);
}

void TCanvas::LineTo(int x, int y)
{
    ::LineTo(GetHandle(), x, y);
}

void TCanvas::Line(TPoint from, TPoint to)
{
    MoveTo(from.X, from.Y);
    LineTo(to.X, to.Y);
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    ::Polyline(GetHandle(), AsPoints(points), static_cast<int>(points.size()));
}

void TCanvas::PolyBezier(std::span<const TPoint> points)
{
    ::PolyBezier(GetHandle(), AsPoints(points), points.size());
}

void TCanvas::Rectangle(const TRect& rect)
{
    ::Rectangle(GetHandle(), rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    ::Polygon(GetHandle(), AsPoints(points), static_cast<int>(points.size()));
}

void TCanvas::FillRect(const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    // A fill covers what was there, also between the lines of a hatch.
    if (Brush.GetStyle() >= bsHorizontal)
        FillRect(rect, clWindow);
    PatBlt(GetHandle(), rect.Left, rect.Top, rect.Width(), rect.Height(), PATCOPY);
}

void TCanvas::FillRect(const TRect& rect, TColor color)
{
    if (rect.IsEmpty())
        return;
    // Opaque output of no text is the one way to fill without a brush.
    const HDC dc = GetHandle();
    const RECT area = ToWin32(rect);
    const COLORREF former = SetBkColor(dc, ColorToRGB(color));
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, "", 0, nullptr);
    SetBkColor(dc, former);
}

void TCanvas::Frame3D(const TRect& rect, TColor topLeft, TColor bottomRight)
{
    FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
    FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, topLeft);
    FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    const RECT frame = ToWin32(rect);
    ::DrawFocusRect(GetHandle(), &frame);
}

TSize TCanvas::TextExtent(std::string_view text)
{
    SIZE extent{};
    GetTextExtentPoint32A(GetHandle(), text.data(), Length(text), &extent);
    return FromWin32(extent);
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    ExtTextOutA(GetHandle(), x, y, 0, nullptr, text.data(), text.size(), nullptr);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text)
{
    const RECT clip = ToWin32(rect);
    const UINT options = ETO_CLIPPED | (Brush.GetStyle() == bsSolid ? ETO_OPAQUE : 0);
    ExtTextOutA(GetHandle(), x, y, options, &clip, text.data(), text.size(), nullptr);
}

TRect TCanvas::FormatText(const TRect& rect, std::string_view text, UINT flags)
{
    RECT area = ToWin32(rect);
    DrawTextA(GetHandle(), text.data(), Length(text), &area, flags);
    return FromWin32(area);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic)
{
    StretchDraw(TRect::FromBounds(x, y, graphic.GetWidth(), graphic.GetHeight()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic)
{
    if (!graphic.IsEmpty())
        graphic.Draw(GetHandle(), rect);
}

void TCanvas::CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect)
{
    CopyPixels(GetHandle(), target, source.GetHandle(), sourceRect);
}

// The context is saved with its own tools selected, since ours may be gone by the time it is restored.
TCanvasState::TCanvasState(TCanvas& canvas)
    : canvas_{canvas}, pen_{canvas.Pen.GetData()}, brush_{canvas.Brush.GetData()}, font_{canvas.Font.GetData()},
      dc_{canvas.GetHandle()}
{
    canvas_.ReleaseTools();
    saved_ = SaveDC(dc_);
}

TCanvasState::~TCanvasState()
{
    if (canvas_.dc_ == dc_) {
        canvas_.ReleaseTools();
        RestoreDC(dc_, saved_);
    }
    canvas_.Pen.SetData(pen_);
    canvas_.Brush.SetData(brush_);
    canvas_.Font.SetData(font_);
}

void CopyPixels(HDC target, const TRect& to, HDC source, const TRect& from)
{
    if (to.Size() == from.Size()) {
        BitBlt(target, to.Left, to.Top, to.Width(), to.Height(), source, from.Left, from.Top, SRCCOPY);
        return;
    }
    const int formerMode = SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, to.Left, to.Top, to.Width(), to.Height(), source, from.Left, from.Top, from.Width(),
               from.Height(), SRCCOPY);
    SetStretchBltMode(target, formerMode);
}

TSize MeasureText(const TFont& font, std::string_view text)
{
    TCanvas& canvas = MeasuringCanvas();
    canvas.Font.Assign(font);
    return canvas.TextExtent(text);
}

TCanvas& MeasuringCanvas()
{
    static const TGdiObject dc{CreateCompatibleDC(nullptr)};
    static TCanvas canvas{dc.get()};
    return canvas;
}
