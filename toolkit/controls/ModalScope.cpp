#include "toolkit/controls/ModalScope.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/Hints.h"

#include <algorithm>

namespace {

bool TakesInput(HWND window)
{
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list)
{
    if (TakesInput(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

HWND DialogOwner()
{
    if (const HWND active = GetActiveWindow(); TakesInput(active) && active != Application().GetHandle())
        return active;
    const TForm* top = Application().TopForm();
    return top != nullptr ? top->WindowHandle() : Application().GetHandle();
}

TModalScope::TModalScope(HWND spared) : formerActive_{GetActiveWindow()}
{
    CancelMouseMode();
    SuppressHint();
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&disabled_));
    std::erase(disabled_, spared);
    for (const HWND window : disabled_)
        EnableWindow(window, FALSE);
}

TModalScope::~TModalScope()
{
    for (const HWND window : disabled_)
        EnableWindow(window, TRUE);
    if (TakesInput(formerActive_))
        SetActiveWindow(formerActive_);
}

bool TModalScope::CoversTopmostWindow() const
{
    return std::ranges::any_of(disabled_, [](HWND window) {
        return IsWindowVisible(window) && (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    });
}
