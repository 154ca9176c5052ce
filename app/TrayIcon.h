// The program's icon in the notification area, which is there for as long as this object lives.
#pragma once

#include "toolkit/core/Guards.h"
#include "toolkit/system/Handle.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

class TTrayIcon : NonCopyable
{
public:
    // The window hears of the mouse by this message, with kId in wParam and the mouse message in lParam.
    static constexpr UINT kMessage = WM_APP + 100;
    static constexpr UINT kId = 1;

    TTrayIcon(HWND window, HICON icon);
    ~TTrayIcon();

    // False if the shell has no such icon, or refused the tip.
    bool SetTip(std::string_view tip) const;

private:
    static DWORD WINAPI Add(void* request);
    void WaitForAddition() const;

    HWND window_;
    // Read by the thread that adds the icon, until it ends.
    NOTIFYICONDATAA addition_;
    mutable UniqueHandle adding_;
};
