// Runs the system's access-control editor on a process or a thread.
#pragma once

#include <windows.h>

#include <string_view>

// Modal. The result is the editor's, or FALSE when the object cannot be opened; the reason is the last error.
BOOL EditProcessSecurity(HWND owner, DWORD pid, std::string_view processName);
BOOL EditThreadSecurity(HWND owner, DWORD tid);
