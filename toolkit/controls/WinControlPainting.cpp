// Painting a window of the toolkit's own class: its colour, its own picture, then its children without windows. All of
// it is put together off screen and nothing is erased beforehand, so nothing flickers.
#include "toolkit/controls/WinControl.h"
#include "toolkit/system/Win32Geometry.h"

void TWinControl::Invalidate()
{
    if (handle_ != nullptr)
        InvalidateRect(handle_, nullptr, !paintsItself_);
}

void TWinControl::Update()
{
    if (handle_ != nullptr)
        UpdateWindow(handle_);
}

HBRUSH TWinControl::BackgroundBrush()
{
    if (const COLORREF color = ColorToRGB(color_); std::exchange(brushColor_, color) != color)
        brush_ = TGdiObject{CreateSolidBrush(color)};
    return brush_.get();
}

HBRUSH TWinControl::ReflectedCtlColor(HDC dc)
{
    SetTextColor(dc, ColorToRGB(font_.GetColor()));
    SetBkColor(dc, ColorToRGB(color_));
    return BackgroundBrush();
}

bool TWinControl::HandlePaint(TMessage& message)
{
    if (!paintsItself_ || handle_ == nullptr)
        return false;
    switch (message.Msg) {
    case WM_ERASEBKGND: message.Result = TRUE; return true;
    // A themed control asks for this to see what lies behind its corners.
    case WM_PRINTCLIENT: PaintAll(reinterpret_cast<HDC>(message.WParam), GetClientRect()); return true;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(handle_, &paint);
        const ScopeExit end{[&paint, window = handle_] { EndPaint(window, &paint); }};
        if (ControlStyle.Contains(csOpaque))
            PaintAll(dc, FromWin32(paint.rcPaint));
        else
            PaintBuffered(dc, FromWin32(paint.rcPaint));
        return true;
    }
    default: return false;
    }
}

void TWinControl::PaintBuffered(HDC dc, const TRect& area)
{
    if (area.IsEmpty())
        return;
    const TGdiObject bitmap{CreateCompatibleBitmap(dc, area.Width(), area.Height())};
    const TGdiObject buffer{CreateCompatibleDC(dc)};
    if (!bitmap || !buffer)
        return PaintAll(dc, area);
    const TSelectedObject selection{buffer.get(), bitmap.get()};
    SetViewportOrgEx(buffer.get(), -area.Left, -area.Top, nullptr);
    PaintAll(buffer.get(), area);
    BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), buffer.get(), area.Left, area.Top, SRCCOPY);
}

void TWinControl::PaintAll(HDC dc, const TRect& area)
{
    const auto children = Snapshot();
    if (const RECT native = ToWin32(area); !ControlStyle.Contains(csOpaque))
        FillRect(dc, &native, BackgroundBrush());
    {
        const TSavedDC saved{dc};
        PaintWindow(dc);
    }
    for (const auto& child : children) {
        if (child && child->visible_ && !child->bounds_.Intersection(area).IsEmpty() &&
            dynamic_cast<TWinControl*>(child.get()) == nullptr)
            PaintGraphicControl(dc, *child);
    }
}

void TWinControl::PaintGraphicControl(HDC dc, TControl& control)
{
    const TSavedDC saved{dc};
    OffsetViewportOrgEx(dc, control.GetLeft(), control.GetTop(), nullptr);
    IntersectClipRect(dc, 0, 0, control.GetWidth(), control.GetHeight());
    control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
}
