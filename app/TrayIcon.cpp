// The shell answers an addition only once its own window has made room for the icon, which under Wine may take longer
// than the program needs to show its list. So a thread of its own asks for the addition, and every later request
// waits for that thread first: the shell sees them in the order the program makes them.
#include "app/TrayIcon.h"

#include "toolkit/core/Strings.h"

namespace {

NOTIFYICONDATAA RequestFor(HWND window, UINT flags)
{
    // The shell of NT 5.0 refuses the longer records of later systems.
    return {.cbSize = NOTIFYICONDATAA_V2_SIZE, .hWnd = window, .uID = TTrayIcon::kId, .uFlags = flags};
}

} // namespace

TTrayIcon::TTrayIcon(HWND window, HICON icon) : window_{window}, addition_{RequestFor(window, NIF_MESSAGE | NIF_ICON)}
{
    addition_.uCallbackMessage = kMessage;
    addition_.hIcon = icon;
    adding_.reset(CreateThread(nullptr, 0, Add, &addition_, 0, nullptr));
    if (!adding_)
        Add(&addition_);
}

TTrayIcon::~TTrayIcon()
{
    WaitForAddition();
    NOTIFYICONDATAA request = RequestFor(window_, 0);
    Shell_NotifyIconA(NIM_DELETE, &request);
}

bool TTrayIcon::SetTip(std::string_view tip) const
{
    WaitForAddition();
    NOTIFYICONDATAA request = RequestFor(window_, NIF_TIP);
    CopyText(request.szTip, tip);
    return Shell_NotifyIconA(NIM_MODIFY, &request) != FALSE;
}

DWORD WINAPI TTrayIcon::Add(void* request)
{
    Shell_NotifyIconA(NIM_ADD, static_cast<NOTIFYICONDATAA*>(request));
    return 0;
}

void TTrayIcon::WaitForAddition() const
{
    if (!adding_)
        return;
    WaitForSingleObject(adding_.get(), INFINITE);
    adding_.reset();
}
