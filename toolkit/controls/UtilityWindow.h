// A window that is never seen and exists to receive messages: timer ticks, or work that is put off until later.
//
// Such a window is made for messages alone, outside the windows of the screen, which the system keeps for less. The
// application's window, which stands for the program on the task bar, is a top-level window with styles of its own.
#pragma once

#include "toolkit/controls/Message.h"
#include "toolkit/controls/WindowClass.h"
#include "toolkit/core/Guards.h"

class TUtilityWindow : NonCopyable
{
public:
    // The handler returns whether it has dealt with the message; if not, the system does. It may destroy this object.
    // An exception in it goes to the application.
    using THandler = std::function<bool(TMessage&)>;

    explicit TUtilityWindow(THandler handler);
    // A top-level window.
    TUtilityWindow(THandler handler, DWORD style, DWORD exStyle, TClassIcons icons = {});
    ~TUtilityWindow();

    HWND GetHandle() const { return handle_; }

private:
    TUtilityWindow(THandler handler, DWORD style, DWORD exStyle, TClassIcons icons, HWND parent);

    static LRESULT CALLBACK Dispatch(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    THandler handler_;
    HWND handle_;
};
