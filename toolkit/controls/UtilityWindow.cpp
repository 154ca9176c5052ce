#include "toolkit/controls/UtilityWindow.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/WindowClass.h"

TUtilityWindow::TUtilityWindow(THandler handler) : TUtilityWindow{std::move(handler), 0, 0, {}, HWND_MESSAGE} {}

TUtilityWindow::TUtilityWindow(THandler handler, DWORD style, DWORD exStyle, TClassIcons icons)
    : TUtilityWindow{std::move(handler), style, exStyle, icons, nullptr}
{}

TUtilityWindow::TUtilityWindow(THandler handler, DWORD style, DWORD exStyle, TClassIcons icons, HWND parent)
    : handler_{std::move(handler)}, handle_{CheckedWindow(CreateWindowExA(exStyle, ToolkitWindowClass(0, icons), "",
                                                                          style, 0, 0, 0, 0, parent, nullptr,
                                                                          GetModuleHandleA(nullptr), nullptr))}
{
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ReplaceWindowProc(handle_, Dispatch);
}

TUtilityWindow::~TUtilityWindow()
{
    ReplaceWindowProc(handle_, DefWindowProcA);
    DestroyWindow(handle_);
}

LRESULT CALLBACK TUtilityWindow::Dispatch(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message{msg, wParam, lParam};
    Application().Guarded([&] {
        // The copy outlives a handler that destroys this object.
        const THandler handler = reinterpret_cast<TUtilityWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA))->handler_;
        if (!handler(message))
            message.Result = DefWindowProcA(window, msg, wParam, lParam);
    });
    return message.Result;
}
