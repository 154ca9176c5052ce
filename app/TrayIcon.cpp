#include "app/TrayIcon.h"

#include "toolkit/core/Strings.h"

#include <shellapi.h>

namespace {

NOTIFYICONDATAA RequestFor(HWND window, UINT flags)
{
    // The shell of NT 5.0 refuses the longer records of later systems.
    return {.cbSize = NOTIFYICONDATAA_V2_SIZE, .hWnd = window, .uID = TTrayIcon::kId, .uFlags = flags};
}

} // namespace

TTrayIcon::TTrayIcon(HWND window, HICON icon) : window_{window}
{
    NOTIFYICONDATAA request = RequestFor(window_, NIF_MESSAGE | NIF_ICON);
    request.uCallbackMessage = kMessage;
    request.hIcon = icon;
    Shell_NotifyIconA(NIM_ADD, &request);
}

TTrayIcon::~TTrayIcon()
{
    NOTIFYICONDATAA request = RequestFor(window_, 0);
    Shell_NotifyIconA(NIM_DELETE, &request);
}

void TTrayIcon::SetTip(std::string_view tip) const
{
    NOTIFYICONDATAA request = RequestFor(window_, NIF_TIP);
    CopyText(request.szTip, tip);
    Shell_NotifyIconA(NIM_MODIFY, &request);
}
