// The message boxes that the windows have in common. Timers tick while one is open.
#pragma once

#include <windows.h>

#include <string_view>

// What the program refuses or could not do, where there is no system error to show; for that, see ShowGUIError.
void ShowError(std::string_view text, UINT icon = MB_ICONEXCLAMATION);

// Shows the comment with the code and description of the last error, in front of the window.
void ShowGUIError(HWND window, std::string_view comment);

// The question before a command that can't be undone. True on Yes.
bool Confirm(std::string_view question);
