// The state of the modifier keys.
#pragma once

#include "toolkit/controls/Input.h"

namespace Rizoutils {

// At this very moment, not as of the message in hand.
bool IsAltPressed();

TShiftState KeysToShift();

// Shift 1, Alt 2, Ctrl 4, the left, right and middle buttons 8, 16 and 32, a double click 64.
constexpr int ShiftToInt(TShiftState shift)
{
    return static_cast<int>(shift.ToBits());
}

} // namespace Rizoutils
