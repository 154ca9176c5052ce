// How a control turns mouse messages into clicks, events, drags and context menus.
#include "toolkit/controls/Dragging.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/controls/WinControl.h"

void CancelMouseMode()
{
    if (const HWND holder = GetCapture()) {
        SendMessageA(holder, WM_CANCELMODE, 0, 0);
        ReleaseCapture();
    }
}

void TControl::WndProc(TMessage& message)
{
    if (HandleDragMessage(*this, message))
        return;
    switch (message.Msg) {
    case WM_LBUTTONDOWN: return ButtonPressed(message, mbLeft, false);
    case WM_RBUTTONDOWN: return ButtonPressed(message, mbRight, false);
    case WM_MBUTTONDOWN: return ButtonPressed(message, mbMiddle, false);
    case WM_LBUTTONDBLCLK: return ButtonPressed(message, mbLeft, true);
    case WM_RBUTTONDBLCLK: return ButtonPressed(message, mbRight, true);
    case WM_MBUTTONDBLCLK: return ButtonPressed(message, mbMiddle, true);
    case WM_LBUTTONUP: return ButtonReleased(message, mbLeft);
    case WM_RBUTTONUP: return ButtonReleased(message, mbRight);
    case WM_MBUTTONUP: return ButtonReleased(message, mbMiddle);
    case WM_MOUSEMOVE: return MouseMoved(message);
    case WM_CAPTURECHANGED: clickPending_ = false; [[fallthrough]];
    default: return DefaultHandler(message);
    }
}

void TControl::ButtonPressed(TMessage& message, TMouseButton button, bool second)
{
    if (button == mbLeft && DragMode == dmAutomatic)
        return StartDragging(*this, true);

    const TWatched self{this};
    DefaultHandler(message);
    if (!self)
        return;
    const bool doubleClick = second && ControlStyle.Contains(csDoubleClicks);
    if (button == mbLeft) {
        if (ControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        clickPending_ = !doubleClick && ControlStyle.Contains(csClickEvents);
    }
    TShiftState shift = MouseShiftState(message.WParam);
    shift.Set(ssDouble, doubleClick);
    const TPoint point = PointFromLParam(message.LParam);
    MouseDown(button, shift, point.X, point.Y);
    if (self && doubleClick && button == mbLeft)
        DblClick();
}

void TControl::ButtonReleased(TMessage& message, TMouseButton button)
{
    const TWatched self{this};
    const TPoint point = PointFromLParam(message.LParam);
    const bool clicked = button == mbLeft && std::exchange(clickPending_, false) && GetClientRect().Contains(point);
    DefaultHandler(message);
    if (self && button == mbLeft && ControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (self && clicked)
        Click();
    if (self)
        MouseUp(button, MouseShiftState(message.WParam), point.X, point.Y);
}

void TControl::MouseMoved(TMessage& message)
{
    const TWatched self{this};
    const TPoint point = PointFromLParam(message.LParam);
    DefaultHandler(message);
    if (self)
        MouseMove(MouseShiftState(message.WParam), point.X, point.Y);
}

bool TControl::GetMouseCapture() const
{
    const TWinControl* holder = TWinControl::FromHandle(GetCapture());
    return holder != nullptr && (holder->captureChild_ != nullptr ? holder->captureChild_ : holder) == this;
}

void TControl::SetMouseCapture(bool capture)
{
    if (capture == GetMouseCapture())
        return;
    ReleaseCapture();
    if (!capture)
        return;
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        SetCapture(windowed->GetHandle());
    } else if (parent_ != nullptr) {
        SetCapture(parent_->GetHandle());
        parent_->captureChild_ = this;
    }
}

void TControl::BeginDrag(bool immediate)
{
    const TWatched self{this};
    clickPending_ = false;
    Perform(WM_LBUTTONUP, 0, PointToLParam(ScreenToClient(Screen().GetMousePosition())));
    if (self)
        StartDragging(*this, immediate);
}

bool TControl::ShowContextMenu(TPoint screenPoint)
{
    const TWatched self{this};
    bool handled = false;
    OnContextPopup(this, ScreenToClient(screenPoint), handled);
    if (handled || !self)
        return true;
    if (!popupMenu_ || !popupMenu_->AutoPopup)
        return false;
    popupMenu_->Popup(screenPoint);
    return true;
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseUp(this, button, shift, x, y);
}

void TControl::Click()
{
    OnClick(this);
}

void TControl::DblClick()
{
    OnDblClick(this);
}
