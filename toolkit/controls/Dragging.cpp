#include "toolkit/controls/Dragging.h"

#include "toolkit/controls/Screen.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/system/Win32Geometry.h"

#include <cstdlib>

namespace {

struct TDrag
{
    TWatched<TControl> Source;
    TWatched<TControl> Target;
    // Both on the screen.
    TPoint Start;
    TPoint Position;
    bool Moving = false;
    bool Accepted = false;
};

TDrag drag;

TControl* ControlAt(TPoint screenPoint)
{
    TWinControl* windowed = TWinControl::Containing(WindowFromPoint(ToWin32(screenPoint)));
    if (windowed == nullptr)
        return nullptr;
    TControl* graphic = windowed->GraphicControlAt(windowed->ScreenToClient(screenPoint));
    return graphic != nullptr ? graphic : windowed;
}

// Returns whether the target would take the drop.
bool TellTarget(const TDrag& about, TDragState state)
{
    if (!about.Target || !about.Source || !about.Target->OnDragOver)
        return false;
    const TPoint point = about.Target->ScreenToClient(about.Position);
    bool accept = true;
    about.Target->OnDragOver(about.Target.get(), about.Source.get(), point.X, point.Y, state, accept);
    return accept;
}

void MoveTo(TPoint position)
{
    drag.Position = position;
    const TPoint way = position - drag.Start;
    drag.Moving |= std::abs(way.X) > GetSystemMetrics(SM_CXDRAG) || std::abs(way.Y) > GetSystemMetrics(SM_CYDRAG);
    if (!drag.Moving)
        return;
    if (const TWatched target{ControlAt(position)}; target.get() != drag.Target.get()) {
        TellTarget(drag, dsDragLeave);
        drag.Target = target;
        TellTarget(drag, dsDragEnter);
    }
    drag.Accepted = TellTarget(drag, dsDragMove);
    if (drag.Source)
        SetCursor(Screen().CursorHandle(drag.Accepted ? drag.Source->DragCursor : crNoDrop));
}

void Finish(bool drop)
{
    const TDrag ended = std::exchange(drag, {});
    ended.Source->SetMouseCapture(false);
    TellTarget(ended, dsDragLeave);
    const bool dropped = drop && ended.Accepted && ended.Target && ended.Source;
    const TPoint point = dropped ? ended.Target->ScreenToClient(ended.Position) : TPoint{};
    if (dropped)
        ended.Target->OnDragDrop(ended.Target.get(), ended.Source.get(), point.X, point.Y);
    if (ended.Source)
        ended.Source->OnEndDrag(ended.Source.get(), dropped ? ended.Target.get() : nullptr, point.X, point.Y);
}

} // namespace

void StartDragging(TControl& source, bool immediate)
{
    CancelDragging();
    source.SetMouseCapture(true);
    const TPoint mouse = Screen().GetMousePosition();
    drag = {.Source = &source, .Start = mouse, .Position = mouse, .Moving = immediate};
    source.OnStartDrag(&source);
}

bool HandleDragMessage(TControl& control, const TMessage& message)
{
    if (drag.Source.get() != &control)
        return false;
    switch (message.Msg) {
    case WM_MOUSEMOVE: MoveTo(control.ClientToScreen(PointFromLParam(message.LParam))); return true;
    case WM_LBUTTONUP: Finish(true); return true;
    case WM_RBUTTONDOWN:
    case WM_CAPTURECHANGED: Finish(false); return true;
    default: return false;
    }
}

bool CancelDragging()
{
    if (!drag.Source)
        return false;
    Finish(false);
    return true;
}
