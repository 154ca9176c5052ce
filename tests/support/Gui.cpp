#include "tests/support/Gui.h"

#include "toolkit/controls/Application.h"
#include "toolkit/core/Exception.h"

namespace {

constexpr unsigned kPollInterval = 20;
constexpr BYTE kKeyIsDown = 0x80;
constexpr LPARAM kAltIsDown = LPARAM{KF_ALTDOWN} << 16;
constexpr LPARAM kKeyGoesUp = static_cast<LPARAM>(MAKELONG(0, KF_UP | KF_REPEAT));

struct TButtonMessages
{
    UINT Down;
    UINT Up;
    TShiftKey Held;
};

// By TMouseButton.
constexpr TButtonMessages kButtons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, ssLeft},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, ssRight},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, ssMiddle},
};

void SetModifiers(TShiftState shift)
{
    BYTE keys[256] = {};
    keys[VK_SHIFT] = shift.Contains(ssShift) ? kKeyIsDown : 0;
    keys[VK_CONTROL] = shift.Contains(ssCtrl) ? kKeyIsDown : 0;
    keys[VK_MENU] = shift.Contains(ssAlt) ? kKeyIsDown : 0;
    SetKeyboardState(keys);
}

void PumpHolding(TShiftState shift)
{
    SetModifiers(shift);
    Pump();
    SetModifiers({});
}

HWND FocusedWindow()
{
    if (!PumpUntil([] { return GetFocus() != nullptr; }))
        throw Exception{"No window has the focus"};
    return GetFocus();
}

TWinControl& HostOf(TControl& control)
{
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    return windowed != nullptr ? *windowed : *control.GetParent();
}

TPoint InHost(TControl& control, TPoint point)
{
    return HostOf(control).ScreenToClient(control.ClientToScreen(point));
}

void PostMouse(TControl& control, UINT msg, TPoint point, TShiftState held)
{
    const WPARAM flags = (held.Contains(ssShift) ? MK_SHIFT : 0) | (held.Contains(ssCtrl) ? MK_CONTROL : 0) |
                         (held.Contains(ssLeft) ? MK_LBUTTON : 0) | (held.Contains(ssRight) ? MK_RBUTTON : 0) |
                         (held.Contains(ssMiddle) ? MK_MBUTTON : 0);
    PostMessageA(HostOf(control).GetHandle(), msg, flags, PointToLParam(InHost(control, point)));
}

HWND FindOwnWindow(const char* className)
{
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, nullptr)) != nullptr;) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && IsWindowVisible(window) &&
            IsWindowEnabled(window))
            return window;
    }
    return nullptr;
}

} // namespace

void Pump()
{
    Application().ProcessMessages();
    Application().Idle();
}

bool PumpUntil(const std::function<bool()>& condition, DWORD deadline)
{
    for (const DWORD start = GetTickCount(); !condition();) {
        if (GetTickCount() - start > deadline)
            return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, kPollInterval, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        Pump();
    }
    return true;
}

void ShowActive(TForm& form)
{
    form.Show();
    SetForegroundWindow(form.GetHandle());
    Pump();
    if (!PumpUntil([&] { return form.IsActive(); }))
        throw Exception{"The form has not become active"};
}

void PressKey(WORD key, TShiftState shift)
{
    const bool system = shift.Contains(ssAlt) && !shift.Contains(ssCtrl);
    const LPARAM flags = 1 | (system ? kAltIsDown : 0);
    const HWND window = FocusedWindow();
    PostMessageA(window, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags);
    PumpHolding(shift);
    PostMessageA(window, system ? WM_SYSKEYUP : WM_KEYUP, key, flags | kKeyGoesUp);
    PumpHolding(shift);
}

void TypeText(std::string_view text)
{
    const HWND window = FocusedWindow();
    for (const char character : text)
        PostMessageA(window, WM_CHAR, static_cast<unsigned char>(character), 1);
    Pump();
}

void PressAccelerator(std::string_view letter)
{
    PostMessageA(FocusedWindow(), WM_SYSCHAR, static_cast<unsigned char>(letter.front()), 1 | kAltIsDown);
    PumpHolding({ssAlt});
}

void SendMouse(TControl& control, UINT msg, TPoint point, TShiftState held)
{
    PostMouse(control, msg, point, held);
    PumpHolding(held);
}

// A list or a tree waits inside the press for the release, so both are queued first.
void ClickAt(TControl& control, TPoint point, TMouseButton button, TShiftState shift)
{
    PostMouse(control, kButtons[button].Down, point, shift | TShiftState{kButtons[button].Held});
    SendMouse(control, kButtons[button].Up, point, shift);
}

void ClickOn(TControl& control)
{
    ClickAt(control, {control.GetClientWidth() / 2, control.GetClientHeight() / 2});
}

void DoubleClickAt(TControl& control, TPoint point)
{
    ClickAt(control, point);
    PostMouse(control, WM_LBUTTONDBLCLK, point, {ssLeft});
    SendMouse(control, WM_LBUTTONUP, point);
}

COLORREF PixelAt(TControl& control, TPoint point)
{
    control.Update();
    const TPoint at = InHost(control, point);
    return GetPixel(TWindowDC{HostOf(control).GetHandle()}.get(), at.X, at.Y);
}

HWND FindSystemDialog()
{
    return FindOwnWindow("#32770");
}

TForm* FindModalForm()
{
    TForm* top = Application().TopForm();
    return top != nullptr && top->IsModal() && top->GetModalResult() == mrNone ? top : nullptr;
}

bool IsMenuOpen()
{
    return FindOwnWindow("#32768") != nullptr;
}

TWhen::TWhen(std::function<bool()> condition, std::function<void()> action)
{
    timer_.OnTimer = [this, condition = std::move(condition), action = std::move(action)](TObject*) {
        if (!condition())
            return;
        timer_.SetEnabled(false);
        action();
    };
    timer_.SetInterval(kPollInterval);
    timer_.SetEnabled(true);
}

TWhen WhenModal(std::function<void(TForm&)> action)
{
    const TForm* outer = FindModalForm();
    return {[outer] { return FindModalForm() != nullptr && FindModalForm() != outer; },
            [action = std::move(action)] {
                const TWatched form{FindModalForm()};
                try {
                    action(*form);
                } catch (...) {
                    // Or a failed test would wait for ever.
                    if (form)
                        form->Hide();
                    Application().HandleException();
                }
            }};
}

TMessageBoxes::TMessageBoxes(int answer) : Answer{answer}
{
    timer_.OnTimer = [this](TObject*) { Poll(); };
    timer_.SetInterval(kPollInterval);
    timer_.SetEnabled(true);
}

void TMessageBoxes::Poll()
{
    const HWND box = FindSystemDialog();
    // The text of a message box has this number; other dialogs are left alone.
    const HWND text = GetDlgItem(box, UINT16_MAX);
    if (box == answered_ || text == nullptr)
        return;
    answered_ = box;
    Seen.push_back({WindowText(box), WindowText(text)});
    if (WhileOpen)
        WhileOpen();
    for (const int button : {Answer, IDNO, IDCANCEL, IDOK}) {
        if (IsWindowVisible(GetDlgItem(box, button))) {
            PostMessageA(box, WM_COMMAND, button, 0);
            return;
        }
    }
}

TDescribedForm::TDescribedForm(TComponent* owner, std::string_view description) : TForm{owner}
{
    LoadForm("Test", description);
}

TComponent& ComponentNamed(const TComponent& form, std::string_view name)
{
    TComponent* const component = form.FindComponent(name);
    if (component == nullptr)
        throw Exception{Format("The form has no %s", name)};
    return *component;
}
