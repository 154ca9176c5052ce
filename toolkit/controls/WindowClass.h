// Bare windows. The toolkit's classes differ only in their class styles; a window gets its procedure once it exists.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

#include <utility>

// The pictures that the windows of a class show in their frames and on the task bar.
struct TClassIcons
{
    HICON Large = nullptr;
    HICON Small = nullptr;

    friend bool operator==(const TClassIcons&, const TClassIcons&) = default;
    // An order for a map: that of the handles' values.
    friend bool operator<(const TClassIcons& a, const TClassIcons& b)
    {
        return std::pair{a.Large, a.Small} < std::pair{b.Large, b.Small};
    }
};

// Registers the class on first use. Windows get their icons from their class rather than by WM_SETICON: under Wine each
// such message makes the display convert both pictures anew, while the class's are converted once, when the window is
// first shown.
const char* ToolkitWindowClass(UINT classStyle, TClassIcons icons = {});

// Throws, with the system's reason, when a call that makes a window has given null.
HWND CheckedWindow(HWND window);

// Returns the former procedure.
WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure);

AnsiString WindowText(HWND window);
