// A window that is never seen and exists to receive messages: timer ticks, or work that is put off until later.
#pragma once

#include "toolkit/controls/Message.h"
#include "toolkit/core/Guards.h"

class TUtilityWindow : NonCopyable
{
public:
    // The handler returns whether it has dealt with the message; if not, the system does. It may destroy this object.
    // An exception in it goes to the application.
    using THandler = std::function<bool(TMessage&)>;

    explicit TUtilityWindow(THandler handler, DWORD style = WS_POPUP, DWORD exStyle = WS_EX_TOOLWINDOW);
    ~TUtilityWindow();

    HWND GetHandle() const { return handle_; }

private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    THandler handler_;
    HWND handle_;
};
