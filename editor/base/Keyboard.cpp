#include "editor/base/Keyboard.h"

#include <windows.h>

bool Rizoutils::IsAltPressed()
{
    return GetAsyncKeyState(VK_MENU) < 0;
}

TShiftState Rizoutils::KeysToShift()
{
    TShiftState shift = KeyboardShiftState();
    shift.Set(ssAlt, IsAltPressed());
    return shift;
}
