#include "toolkit/controls/CustomControl.h"

void TGraphicControl::WndProc(TMessage& message)
{
    if (message.Msg == WM_PAINT)
        canvas_.PaintOn(reinterpret_cast<HDC>(message.WParam), [this] { Paint(); });
    else
        TControl::WndProc(message);
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl{owner}
{
    ControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks};
}

void TCustomControl::PaintWindow(HDC dc)
{
    canvas_.PaintOn(dc, [this] { Paint(); });
}
