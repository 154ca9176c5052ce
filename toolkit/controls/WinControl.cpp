// The life of a control's window, and the way of messages from the system to the control.
#include "toolkit/controls/WinControl.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/ControlCanvas.h"
#include "toolkit/controls/WindowClass.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

std::unordered_map<HWND, TWinControl*>& Windows()
{
    static auto& windows = *new std::unordered_map<HWND, TWinControl*>;
    return windows;
}

// The child window that a notification to its parent comes from.
HWND SenderOf(const TMessage& message)
{
    switch (message.Msg) {
    case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(message.LParam)->hwndFrom;
    case WM_DRAWITEM: return reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam)->hwndItem;
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<HWND>(message.LParam);
    default: return nullptr;
    }
}

} // namespace

PUBLISH(TWinControl, TControl, PROPERTY(TabStop), PROPERTY(TabOrder), FIELD(OnEnter), FIELD(OnExit), FIELD(OnKeyDown),
        FIELD(OnKeyPress), FIELD(OnKeyUp))

TWinControl::TWinControl(TComponent* owner) : TControl{owner}
{
    // A system control holds the mouse and tells its clicks by itself.
    ControlStyle = {csDoubleClicks};
}

TWinControl::~TWinControl()
{
    Destroying();
    ResetWindowProc();
    ReleaseFocus();
    DestroyHandle();
    for (TControl* child : controls_)
        child->parent_ = nullptr;
}

TWinControl* TWinControl::FromHandle(HWND window)
{
    const auto found = Windows().find(window);
    return found != Windows().end() ? found->second : nullptr;
}

TWinControl* TWinControl::Containing(HWND window)
{
    while (window != nullptr && FromHandle(window) == nullptr)
        window = (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0 ? ::GetParent(window) : nullptr;
    return FromHandle(window);
}

HWND TWinControl::GetHandle()
{
    if (handle_ == nullptr && !IsTopLevel()) {
        if (parent_ == nullptr)
            throw Exception{Format("У элемента управления %s нет родительского окна", ClassName())};
        // Making the parent's window may make this one on the way.
        parent_->GetHandle();
    }
    if (handle_ == nullptr) {
        CreateWnd();
        AdoptWindowBounds();
        Realign();
    }
    return handle_;
}

void TWinControl::CreateParams(TCreateParams& params) const
{
    params.Style = (IsTopLevel() ? WS_POPUP : WS_CHILD) | WS_CLIPSIBLINGS | (enabled_ ? 0 : WS_DISABLED);
    params.X = GetLeft();
    params.Y = GetTop();
    params.Width = GetWidth();
    params.Height = GetHeight();
}

void TWinControl::AddBorder(TCreateParams& params) const
{
    if (GetCtl3D())
        params.ExStyle |= WS_EX_CLIENTEDGE;
    else
        params.Style |= WS_BORDER;
}

bool TWinControl::GetCtl3D() const
{
    return parentCtl3D_ && parent_ != nullptr ? parent_->GetCtl3D() : ctl3D_;
}

void TWinControl::ChangeCtl3D(bool sunken, bool follow)
{
    const bool wasSunken = GetCtl3D();
    ctl3D_ = sunken;
    parentCtl3D_ = follow;
    if (GetCtl3D() != wasSunken)
        RecreateWnd();
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    paintsItself_ = params.SystemClass == nullptr;
    const char* windowClass = paintsItself_ ? ToolkitWindowClass(params.ClassStyle, params.Icons) : params.SystemClass;
    const DWORD style = params.Style | (paintsItself_ ? WS_CLIPCHILDREN : 0);
    const HWND parent = IsTopLevel() ? Application().GetHandle() : parent_->handle_;
    // A system control gets its text afterwards: an edit can't be made with more than it would let the user type.
    const char* firstText = paintsItself_ ? text_.c_str() : "";
    handle_ = CheckedWindow(CreateWindowExA(params.ExStyle, windowClass, firstText, style, params.X, params.Y,
                                            params.Width, params.Height, parent, IsTopLevel() ? params.Menu : nullptr,
                                            GetModuleHandleA(nullptr), nullptr));
    if (!paintsItself_ && !text_.empty())
        SetWindowTextA(handle_, text_.c_str());
    Windows()[handle_] = this;
    systemProc_ = ReplaceWindowProc(handle_, Dispatch);
    // A canvas that has been measuring on the screen can draw now.
    TControlCanvas::ReturnBorrowed(nullptr);
    TakePlaceInZOrder();
    if (!paintsItself_)
        SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.GetHandle()), FALSE);
}

void TWinControl::TakePlaceInZOrder()
{
    if (IsTopLevel())
        return;
    HWND above = HWND_TOP;
    for (auto sibling = parent_->controls_.rbegin(); *sibling != this; ++sibling) {
        if (const auto* windowed = dynamic_cast<TWinControl*>(*sibling); windowed != nullptr && windowed->handle_)
            above = windowed->handle_;
    }
    SetWindowPos(handle_, above, 0, 0, 0, 0, kInPlace);
}

void TWinControl::DestroyHandle()
{
    if (handle_ == nullptr)
        return;
    for (TControl* child : std::vector{controls_}) {
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            windowed->DestroyHandle();
    }
    DestroyWnd();
}

void TWinControl::DestroyWnd()
{
    text_ = TWinControl::GetText();
    DestroyWindow(handle_);
    ForgetWindow();
}

void TWinControl::ForgetWindow()
{
    Windows().erase(std::exchange(handle_, nullptr));
    captureChild_ = nullptr;
    watchingMouse_ = false;
}

void TWinControl::RecreateWnd()
{
    if (handle_ == nullptr)
        return;
    TWinControl* focused = Containing(GetFocus());
    const TWatched refocus{ContainsControl(focused) ? focused : nullptr};
    DestroyHandle();
    UpdateShowing();
    if (refocus)
        refocus->SetFocus();
}

LRESULT TWinControl::Send(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(GetHandle(), msg, wParam, lParam);
}

void TWinControl::ParentChanging()
{
    ReleaseFocus();
    DestroyHandle();
}

void TWinControl::ParentChanged()
{
    UpdateShowing();
}

void TWinControl::RemoveControl(TControl& control)
{
    std::erase(controls_, &control);
    control.parent_ = nullptr;
    if (captureChild_ == &control) {
        captureChild_ = nullptr;
        ReleaseCapture();
    }
    if (control.align_ != alNone)
        Application().Guarded([this] { Realign(); });
}

// For loops whose body runs handlers, which may add and destroy controls.
std::vector<TWatched<TControl>> TWinControl::Snapshot() const
{
    return {controls_.begin(), controls_.end()};
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    while (control != nullptr && control != this)
        control = control->parent_;
    return control != nullptr;
}

bool TWinControl::IsShowing() const
{
    return visible_ && (IsTopLevel() || (parent_ != nullptr && parent_->IsShowing()));
}

void TWinControl::UpdateShowing()
{
    const TWatched self{this};
    if (IsShowing()) {
        GetHandle();
        if (self)
            ShowChildren();
        if (self)
            SetWindowPos(handle_, nullptr, 0, 0, 0, 0, kInPlace | SWP_NOZORDER | SWP_SHOWWINDOW);
    } else if (handle_ != nullptr && !visible_) {
        SetWindowPos(handle_, nullptr, 0, 0, 0, 0, kInPlace | SWP_NOZORDER | SWP_HIDEWINDOW);
    }
}

void TWinControl::ShowChildren()
{
    for (const auto& child : Snapshot()) {
        if (auto* windowed = dynamic_cast<TWinControl*>(child.get()))
            windowed->UpdateShowing();
    }
}

void TWinControl::VisibleChanged()
{
    const TWatched self{this};
    if (!visible_)
        ReleaseFocus();
    if (self)
        UpdateShowing();
}

void TWinControl::EnabledChanged()
{
    const TWatched self{this};
    if (!enabled_)
        ReleaseFocus();
    if (self && handle_ != nullptr) {
        EnableWindow(handle_, enabled_);
        Invalidate();
    }
}

AnsiString TWinControl::GetText() const
{
    // Only a system control changes its text by itself.
    return handle_ == nullptr || paintsItself_ ? text_ : WindowText(handle_);
}

void TWinControl::TextChanged()
{
    if (handle_ == nullptr)
        return;
    if (paintsItself_ && !IsTopLevel())
        Invalidate();
    SetWindowTextA(handle_, text_.c_str());
}

void TWinControl::ColorChanged()
{
    Invalidate();
    for (TControl* child : controls_)
        child->FollowParent();
}

void TWinControl::FontChanged()
{
    if (handle_ != nullptr && !paintsItself_)
        SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.GetHandle()), FALSE);
    Invalidate();
    for (TControl* child : controls_)
        child->FollowParent();
}

LRESULT CALLBACK TWinControl::Dispatch(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TWinControl* control = FromHandle(window);
    if (control == nullptr)
        return DefWindowProcA(window, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        TControlCanvas::ReturnBorrowed(window);
        control->ForgetWindow();
    }
    if (msg == WM_NCDESTROY || (control->IsDestroying() && msg != WM_DESTROY))
        return CallWindowProcA(control->systemProc_, window, msg, wParam, lParam);

    LRESULT result = 0;
    const TFormInUse inUse{*control};
    try {
        result = control->Perform(msg, wParam, lParam);
    } catch (...) {
        // Or the box's message loop would have the window paint, and fail, again and again.
        if (msg == WM_PAINT)
            ValidateRect(window, nullptr);
        Application().HandleException();
    }
    return result;
}

void TWinControl::WndProc(TMessage& message)
{
    if (!Reflect(message) && !HandlePaint(message) && !HandleMouse(message) && !HandleKey(message) &&
        !HandleState(message))
        TControl::WndProc(message);
}

void TWinControl::DefaultHandler(TMessage& message)
{
    if (handle_ != nullptr)
        message.Result = CallWindowProcA(systemProc_, handle_, message.Msg, message.WParam, message.LParam);
}

// Follows what happens to the window from outside.
bool TWinControl::HandleState(TMessage& message)
{
    const TWatched self{this};
    switch (message.Msg) {
    case WM_WINDOWPOSCHANGED:
        AdoptWindowBounds();
        if (self)
            DefaultHandler(message);
        return true;
    case WM_SIZE:
        DefaultHandler(message);
        if (self)
            Realign();
        return true;
    case WM_SETFOCUS:
        inputMethod_.emplace(handle_, ImeMode, ImeName);
        if (TForm* form = GetParentForm(); form != nullptr && form != this)
            form->ControlFocused(*this);
        return !self;
    case WM_KILLFOCUS: inputMethod_.reset(); return false;
    case WM_SYSCOLORCHANGE:
        for (TControl* child : controls_)
            child->Perform(WM_SYSCOLORCHANGE);
        return false;
    // A multi-line edit control answers Esc by asking its parent to close.
    case WM_CLOSE: return true;
    default: return false;
    }
}

bool TWinControl::Reflect(TMessage& message)
{
    TWinControl* sender = FromHandle(SenderOf(message));
    if (sender == nullptr || sender == this || sender->IsDestroying())
        return false;
    switch (message.Msg) {
    case WM_COMMAND: sender->ReflectedCommand(HIWORD(message.WParam), LOWORD(message.WParam)); return true;
    case WM_NOTIFY: message.Result = sender->ReflectedNotify(*reinterpret_cast<NMHDR*>(message.LParam)); return true;
    case WM_DRAWITEM:
        sender->ReflectedDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
        message.Result = TRUE;
        return true;
    default:
        message.Result = reinterpret_cast<LRESULT>(sender->ReflectedCtlColor(reinterpret_cast<HDC>(message.WParam)));
        return message.Result != 0;
    }
}
