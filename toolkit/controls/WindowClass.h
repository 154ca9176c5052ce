// Bare windows. The toolkit's classes differ only in their class styles; a window gets its procedure once it exists.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

// Registers the class on first use.
const char* ToolkitWindowClass(UINT classStyle);

// Throws, with the system's reason, when a call that makes a window has given null.
HWND CheckedWindow(HWND window);

// Returns the former procedure.
WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure);

AnsiString WindowText(HWND window);
