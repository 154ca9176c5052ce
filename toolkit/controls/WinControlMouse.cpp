// The mouse over a window: it belongs to the child without a window that lies under it or holds it, if there is one.
#include "toolkit/controls/Hints.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/controls/WinControl.h"

namespace {

// Where the context-menu key opens a menu, in client coordinates.
constexpr TPoint kKeyboardMenuPoint{16, 16};

} // namespace

TControl* TWinControl::GraphicControlAt(TPoint point) const
{
    TControl* topmost = nullptr;
    for (TControl* child : controls_) {
        if (child->visible_ && child->bounds_.Contains(point) && dynamic_cast<TWinControl*>(child) == nullptr)
            topmost = child;
    }
    return topmost;
}

TControl& TWinControl::MouseTarget(TPoint point)
{
    if (handle_ != nullptr && GetCapture() == handle_)
        return captureChild_ != nullptr ? *captureChild_ : *this;
    TControl* child = GraphicControlAt(point);
    return child != nullptr && child->enabled_ ? *child : *this;
}

bool TWinControl::HandleMouse(TMessage& message)
{
    const TWatched self{this};
    switch (message.Msg) {
    case WM_SETCURSOR: return HandleSetCursor(message);
    case WM_CONTEXTMENU: return HandleContextMenu(message);
    case WM_CAPTURECHANGED:
        if (TControl* child = std::exchange(captureChild_, nullptr))
            child->Perform(WM_CAPTURECHANGED);
        return !self;
    case WM_MOUSELEAVE:
        watchingMouse_ = false;
        CancelHint();
        MouseLeave();
        return !self;
    default: break;
    }
    if (message.Msg < WM_MOUSEMOVE || message.Msg > WM_MBUTTONDBLCLK)
        return false;

    TPoint point = PointFromLParam(message.LParam);
    TControl& target = MouseTarget(point);
    if (&target != this)
        point = point - target.bounds_.TopLeft();
    WatchForMouseLeave();
    TrackHint(target, point);
    if (message.Msg != WM_MOUSEMOVE || (message.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0)
        SuppressHint();
    if (&target == this)
        return false;

    target.Perform(message.Msg, message.WParam, PointToLParam(point));
    // The system answers this one with WM_CONTEXTMENU.
    if (self && message.Msg == WM_RBUTTONUP)
        DefaultHandler(message);
    return true;
}

void TWinControl::WatchForMouseLeave()
{
    if (watchingMouse_ || handle_ == nullptr)
        return;
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = handle_};
    watchingMouse_ = TrackMouseEvent(&request) != FALSE;
}

bool TWinControl::HandleSetCursor(TMessage& message)
{
    if (LOWORD(message.LParam) != HTCLIENT)
        return false;
    TCursor cursor = Screen().GetCursor();
    if (cursor == crDefault && reinterpret_cast<HWND>(message.WParam) == handle_)
        cursor = MouseTarget(ScreenToClient(Screen().GetMousePosition())).cursor_;
    if (cursor == crDefault)
        return false;
    ::SetCursor(Screen().CursorHandle(cursor));
    message.Result = TRUE;
    return true;
}

bool TWinControl::HandleContextMenu(const TMessage& message)
{
    if (message.LParam == -1)
        return ShowContextMenu(ClientToScreen(kKeyboardMenuPoint));
    const TPoint screenPoint = PointFromLParam(message.LParam);
    const TPoint point = ScreenToClient(screenPoint);
    // The caption and the scroll bars have menus of the system's.
    if (!GetClientRect().Contains(point))
        return false;
    TControl& target = MouseTarget(point);
    return (&target != this && target.ShowContextMenu(screenPoint)) || ShowContextMenu(screenPoint);
}
