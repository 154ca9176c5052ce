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

bool IsTopmost(HWND window)
{
    return IsWindowVisible(window) && (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The innermost scope that raises the windows that appear, or null.
TModalScope* raisingScope = nullptr;

} // namespace

HWND DialogOwner()
{
    if (const HWND active = GetActiveWindow(); TakesInput(active) && active != Application().GetHandle())
        return active;
    const TForm* top = Application().TopForm();
    return top != nullptr ? top->WindowHandle() : Application().GetHandle();
}

// A box of the system belongs to the window that raised it, but the system does not make it topmost with a topmost
// window of the program: it would open below that, out of sight and out of reach, while the scope disabled all else.
TModalScope::TModalScope(HWND spared) : formerActive_{GetActiveWindow()}
{
    CancelMouseMode();
    SuppressHint();
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&disabled_));
    std::erase(disabled_, spared);
    for (const HWND window : disabled_)
        EnableWindow(window, FALSE);
    if (IsTopmost(spared) || std::ranges::any_of(disabled_, IsTopmost)) {
        previous_ = std::exchange(raisingScope, this);
        hook_ = SetWindowsHookExA(WH_CBT, RaiseNewWindow, nullptr, GetCurrentThreadId());
    }
}

// The last error is kept, so that what failed inside the scope can still be shown.
TModalScope::~TModalScope()
{
    const DWORD error = GetLastError();
    if (CoversTopmostWindow()) {
        UnhookWindowsHookEx(hook_);
        raisingScope = previous_;
    }
    for (const HWND window : disabled_)
        EnableWindow(window, TRUE);
    if (TakesInput(formerActive_))
        SetActiveWindow(formerActive_);
    SetLastError(error);
}

// A new window is raised when it is first activated: by then it exists whole, and it has not yet been seen.
LRESULT CALLBACK TModalScope::RaiseNewWindow(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    TModalScope* const scope = raisingScope;
    if (scope != nullptr && code == HCBT_CREATEWND &&
        (reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs->style & WS_CHILD) == 0)
        scope->appeared_.push_back(window);
    else if (scope != nullptr && code == HCBT_ACTIVATE &&
             std::ranges::find(scope->appeared_, window) != scope->appeared_.end() && !IsTopmost(window))
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
