#include "toolkit/controls/Application.h"

#include "toolkit/controls/ControlCanvas.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Hints.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/core/Exception.h"

#include <algorithm>

namespace {

constexpr UINT kPassOnActivation = WM_USER;

std::vector<TWatched<TForm>> FormsSnapshot()
{
    return {Screen().GetForms().begin(), Screen().GetForms().end()};
}

bool IsPreviewedKey(UINT msg)
{
    return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN || msg == WM_CHAR || msg == WM_SYSCHAR;
}

} // namespace

TApplication& Application()
{
    // Never destroyed, so that it is there for every other static object. Shutdown does the clearing up.
    static auto& application = *new TApplication;
    return application;
}

TApplication::TApplication() : TComponent{nullptr} {}

void TApplication::SetTitle(std::string_view title)
{
    title_ = title;
    if (window_)
        SetWindowTextA(window_->GetHandle(), title_.c_str());
}

HWND TApplication::GetHandle()
{
    if (!window_) {
        window_.emplace([this](TMessage& message) { return HandleWindowMessage(message); },
                        WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_APPWINDOW, GetIcons());
        SetWindowTextA(window_->GetHandle(), title_.c_str());
    }
    return window_->GetHandle();
}

HICON TApplication::GetIcon(bool large) const
{
    const auto load = [](int sizeMetric) {
        const int size = GetSystemMetrics(sizeMetric);
        return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MainIcon", IMAGE_ICON, size, size, 0));
    };
    static const HICON largeIcon = load(SM_CXICON);
    static const HICON smallIcon = load(SM_CXSMICON);
    return large ? largeIcon : smallIcon;
}

TClassIcons TApplication::GetIcons() const
{
    return {GetIcon(true), GetIcon(false)};
}

void TApplication::ShowOnTaskBar()
{
    if (!IsWindowVisible(GetHandle()) && !IsIconic(GetHandle()))
        ShowWindow(GetHandle(), SW_SHOWNOACTIVATE);
}

TForm* TApplication::TopForm() const
{
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(window));
        if (form != nullptr && IsWindowVisible(window) && !IsIconic(window) && IsWindowEnabled(window))
            return form;
    }
    return nullptr;
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    while (!terminated_)
        HandleMessage();
}

void TApplication::Terminate()
{
    terminated_ = true;
    // For the loops that are not ours: a message box, a menu.
    PostQuitMessage(0);
}

void TApplication::Shutdown()
{
    DestroyComponents();
    CancelHint();
    window_.reset();
    for (MSG quit; PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);) {
    }
    terminated_ = minimized_ = false;
}

bool TApplication::ProcessMessage()
{
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (message.message == WM_QUIT) {
        terminated_ = true;
        return true;
    }
    bool consumed = false;
    if (TWinControl* control = IsPreviewedKey(message.message) ? TWinControl::Containing(message.hwnd) : nullptr) {
        const TFormInUse inUse{*control};
        // So it stays if a handler throws.
        consumed = true;
        Guarded([&] { consumed = control->PreviewKey(message); });
    }
    if (!consumed) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyReleasedForms();
    return true;
}

void TApplication::ProcessMessages()
{
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage()
{
    if (ProcessMessage())
        return;
    Idle();
    // Unlike WaitMessage, this also returns for a message that the idle work has seen and left in the queue.
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void TApplication::Idle()
{
    DestroyReleasedForms();
    for (const auto& form : FormsSnapshot()) {
        if (form && form->onScreen_ && IsWindowEnabled(form->WindowHandle()))
            Guarded([&] { form->UpdateActions(); });
    }
    TControlCanvas::ReturnAllBorrowed();
}

// A loop that is waiting must look at what a sent message has changed.
void TApplication::WakeUp()
{
    PostMessageA(GetHandle(), WM_NULL, 0, 0);
}

void TApplication::DestroyReleasedForms()
{
    const auto isDue = [](const TForm* form) {
        return form->released_ && form->messagesInHand_ == 0 && !form->IsDestroying();
    };
    const std::vector<TForm*>& forms = Screen().GetForms();
    for (auto due = std::ranges::find_if(forms, isDue); due != forms.end(); due = std::ranges::find_if(forms, isDue)) {
        (*due)->released_ = false;
        (*due)->Free();
    }
}

void TApplication::Minimize()
{
    SuppressHint();
    if (!IsIconic(GetHandle()))
        ShowWindow(GetHandle(), SW_MINIMIZE);
}

bool TApplication::HandleWindowMessage(TMessage& message)
{
    switch (message.Msg) {
    case WM_CLOSE:
        if (mainForm_ && IsWindowEnabled(mainForm_->WindowHandle()))
            mainForm_->Close();
        return true;
    // The task bar, like a window manager, asks this window to minimise. The main form may want to know.
    case WM_SYSCOMMAND:
        if (message.WParam != SC_MINIMIZE || !mainForm_ || !mainForm_->onScreen_)
            return false;
        mainForm_->Send(WM_SYSCOMMAND, message.WParam, message.LParam);
        return true;
    // The window itself has no use for the keyboard. Its forms may be just about to reappear, hence the delay.
    case WM_SETFOCUS: PostMessageA(GetHandle(), kPassOnActivation, 0, 0); return true;
    // Not every way of minimising and restoring a window takes the ones that it owns along.
    case WM_WINDOWPOSCHANGED:
        if (const bool minimized = IsIconic(GetHandle()); std::exchange(minimized_, minimized) != minimized) {
            ShowOwnedPopups(GetHandle(), !minimized);
            PostMessageA(GetHandle(), kPassOnActivation, 0, 0);
        }
        return false;
    case kPassOnActivation:
        if (TForm* top = GetActiveWindow() == GetHandle() ? TopForm() : nullptr)
            SetActiveWindow(top->WindowHandle());
        return true;
    default: return false;
    }
}

void TApplication::ShowException(std::string_view text)
{
    // Timers tick on under the box: a handler that fails at every tick must not bury the screen in boxes.
    if (shownException_ == text)
        return;
    const ValueGuard showing{shownException_, AnsiString{text}};
    ShowMessageBox(text, title_, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException() noexcept
{
    const auto show = [this](const std::exception& exception) {
        CancelMouseMode();
        if (OnException)
            OnException(exception);
        else
            ShowException(exception.what());
    };
    try {
        throw;
    } catch (const std::exception& exception) {
        show(exception);
    } catch (...) {
        show(Exception{""});
    }
}
