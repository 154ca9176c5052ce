// Dragging one control over others, as TControl::BeginDrag starts it. There is one drag at a time; its source holds
// the mouse, and the control under the mouse says through OnDragOver whether it would take the drop.
#pragma once

#include "toolkit/controls/Message.h"

class TControl;

void StartDragging(TControl& source, bool immediate);

// True when the message belonged to the drag of that control.
bool HandleDragMessage(TControl& control, const TMessage& message);

// False when nothing was being dragged.
bool CancelDragging();
