#include "toolkit/controls/Form.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/Hints.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/ModalScope.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/controls/ToolkitClasses.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/FormReader.h"
#include "toolkit/core/Publish.h"
#include "toolkit/system/Resources.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

constexpr TSize kDefaultSize{320, 240};
constexpr WPARAM kSysCommandMask = 0xFFF0;
constexpr DWORD kIconStyles = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

struct TFrame
{
    DWORD Style;
    DWORD ExStyle;
    // The border icons that such a frame can have.
    DWORD Icons;
};

// By TBorderStyle.
constexpr TFrame kFrames[] = {
    {WS_POPUP, 0, 0},
    {WS_CAPTION, 0, kIconStyles},
    {WS_CAPTION | WS_THICKFRAME, 0, kIconStyles},
    {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, WS_SYSMENU},
    {WS_CAPTION, WS_EX_TOOLWINDOW, WS_SYSMENU},
    {WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW, WS_SYSMENU},
};

void SetOwnerWindow(HWND window, HWND owner)
{
    SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void SetZOrder(HWND window, HWND place)
{
    SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// Active with nothing visible above it, as a window that has just appeared is: bringing it to the top would change
// nothing on the screen but cost a round of messages.
bool IsInFront(HWND window)
{
    if (GetActiveWindow() != window)
        return false;
    for (HWND above = GetWindow(window, GW_HWNDPREV); above != nullptr; above = GetWindow(above, GW_HWNDPREV)) {
        if (IsWindowVisible(above))
            return false;
    }
    return true;
}

} // namespace

PUBLISH(TForm, TWinControl, PROPERTY(ClientWidth).NotStored(), PROPERTY(ClientHeight).NotStored(),
        PROPERTY(BorderStyle), PROPERTY(BorderIcons), PROPERTY(WindowState), FIELD(Position), PROPERTY(Menu),
        PROPERTY(ActiveControl), FIELD(KeyPreview), FIELD(OnShow), FIELD(OnCloseQuery), FIELD(OnClose),
        FIELD(OnDestroy))

TFormInUse::TFormInUse(TControl& control) : form_{control.GetParentForm()}
{
    if (form_)
        ++form_->messagesInHand_;
}

TFormInUse::~TFormInUse()
{
    if (form_)
        --form_->messagesInHand_;
}

TForm::TForm(TComponent* owner) : TWinControl{owner}
{
    ControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks};
    visible_ = false;
    bounds_ = {0, 0, kDefaultSize.Width, kDefaultSize.Height};
    Screen().forms_.push_back(this);
}

TForm::~TForm()
{
    Destroying();
    std::erase(Screen().forms_, this);
    AttachMenuTo(nullptr);
}

void TForm::BeforeDestruction()
{
    Application().Guarded([this] { OnDestroy(this); });
    // Or the user would watch it being taken apart.
    if (HandleAllocated())
        ShowWindow(WindowHandle(), SW_HIDE);
}

void TForm::LoadForm(std::string_view name)
{
    Load([&] { ReadFormResource(*this, name); });
}

void TForm::LoadForm(std::string_view name, std::string_view description)
{
    Load([&] { ReadForm(*this, name, description); });
}

void TForm::Load(const std::function<void()>& read)
{
    RegisterToolkitClasses();
    WithLayoutOnHold([&] {
        read();
        TWinControl::SetClientWidth(wantedClientWidth_.value_or(GetClientWidth()));
        TWinControl::SetClientHeight(wantedClientHeight_.value_or(GetClientHeight()));
    });
    UpdateShowing();
}

void TForm::SetClientWidth(int width)
{
    wantedClientWidth_ = width;
    TWinControl::SetClientWidth(width);
}

void TForm::SetClientHeight(int height)
{
    wantedClientHeight_ = height;
    TWinControl::SetClientHeight(height);
}

DWORD TForm::IconStyles() const
{
    const DWORD wanted = (borderIcons_.Contains(biSystemMenu) ? WS_SYSMENU : 0) |
                         (borderIcons_.Contains(biMinimize) ? WS_MINIMIZEBOX : 0) |
                         (borderIcons_.Contains(biMaximize) ? WS_MAXIMIZEBOX : 0);
    return wanted & kFrames[borderStyle_].Icons;
}

void TForm::CreateParams(TCreateParams& params) const
{
    TWinControl::CreateParams(params);
    params.Style = (params.Style & ~WS_POPUP) | kFrames[borderStyle_].Style | IconStyles();
    params.ExStyle = kFrames[borderStyle_].ExStyle;
    if (borderStyle_ != bsDialog)
        params.Icons = Application().GetIcons();
    // Given afterwards, the bar would have the system lay out the frame once more.
    if (menu_)
        params.Menu = menu_->GetHandle();
    // The system chooses only for overlapped windows, and only the first time.
    if (placed_ || (params.Style & WS_POPUP) != 0)
        return;
    if (Position == poDefault || Position == poDefaultPosOnly)
        params.X = params.Y = CW_USEDEFAULT;
    if (Position == poDefault)
        params.Width = params.Height = CW_USEDEFAULT;
}

void TForm::CreateWnd()
{
    TWinControl::CreateWnd();
    placed_ = true;
    // It makes no difference to Windows once the window has its place. But under Wine a window manager may give the
    // focus to a window without a task-bar button only if that is a pop-up.
    SetWindowLongA(WindowHandle(), GWL_STYLE, GetWindowLongA(WindowHandle(), GWL_STYLE) | static_cast<LONG>(WS_POPUP));
    AttachMenuTo(WindowHandle());
}

void TForm::MoveWindowTo(const TRect& bounds)
{
    WINDOWPLACEMENT placement{.length = sizeof placement};
    if (!IsIconic(WindowHandle()) || !GetWindowPlacement(WindowHandle(), &placement))
        return TWinControl::MoveWindowTo(bounds);
    placement.rcNormalPosition = ToWin32(bounds);
    placement.showCmd = onScreen_ ? SW_SHOWMINNOACTIVE : SW_HIDE;
    SetWindowPlacement(WindowHandle(), &placement);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    if (std::exchange(borderStyle_, style) != style)
        RecreateWnd();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    if (std::exchange(borderIcons_, icons) == icons || !HandleAllocated())
        return;
    const DWORD others = static_cast<DWORD>(GetWindowLongA(WindowHandle(), GWL_STYLE)) & ~kIconStyles;
    SetWindowLongA(WindowHandle(), GWL_STYLE, static_cast<LONG>(others | IconStyles()));
    SetWindowPos(WindowHandle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetMenu(TMainMenu* menu)
{
    AttachMenuTo(nullptr);
    menu_ = menu;
    AttachMenuTo(WindowHandle());
}

void TForm::AttachMenuTo(HWND window)
{
    if (menu_)
        menu_->AttachTo(window);
}

void TForm::SetWindowState(TWindowState state)
{
    if (onScreen_ && state == wsMinimized && this == Application().GetMainForm())
        return Application().Minimize();
    if (std::exchange(windowState_, state) != state && onScreen_)
        ShowWindow(WindowHandle(), ShowCommand());
}

int TForm::ShowCommand() const
{
    switch (windowState_) {
    case wsMinimized: return SW_SHOWMINNOACTIVE;
    case wsMaximized: return SW_SHOWMAXIMIZED;
    default: return SW_SHOWNORMAL;
    }
}

void TForm::Show()
{
    const TWatched self{this};
    if (onScreen_ && windowState_ == wsMinimized)
        ShowWindow(WindowHandle(), SW_RESTORE);
    SetVisible(true);
    if (self && onScreen_ && windowState_ != wsMinimized && !IsInFront(WindowHandle()))
        BringWindowToTop(WindowHandle());
}

void TForm::UpdateShowing()
{
    if (LayoutOnHold())
        return;
    if (GetVisible())
        return Appear();
    announced_ = onScreen_ = false;
    if (HandleAllocated())
        ShowWindow(WindowHandle(), SW_HIDE);
}

void TForm::Appear()
{
    const TWatched self{this};
    const TFormInUse inUse{*this};
    onScreen_ = false;
    GetHandle();
    ShowChildren();
    if (!std::exchange(announced_, true)) {
        Application().Guarded([this] { Resize(); });
        Application().Guarded([this] { OnShow(this); });
        if (!self || !GetVisible())
            return;
        Center();
    }
    if (this == Application().GetMainForm())
        Application().ShowOnTaskBar();
    const int command = ShowCommand();
    onScreen_ = true;
    ShowWindow(GetHandle(), command);
    // The form may have got the focus during OnShow, too early to pass it on.
    if (self && onScreen_ && GetFocus() == WindowHandle())
        FocusActiveControl();
}

void TForm::Center()
{
    if (Position != poScreenCenter && Position != poDesktopCenter && Position != poOwnerFormCenter)
        return;
    const auto* owner = dynamic_cast<const TForm*>(GetOwner());
    // The form that a modal run has disabled is the owner of the window.
    const TWinControl* behind = modal_ ? FromHandle(GetWindow(WindowHandle(), GW_OWNER)) : Application().TopForm();
    const TWinControl* anchor = owner != nullptr && owner->onScreen_ ? owner : behind;
    const TRect screen = Screen().WorkAreaAround(anchor != nullptr ? anchor->GetBoundsRect() : TRect{});
    const TRect area = Position == poOwnerFormCenter && anchor != nullptr ? anchor->GetBoundsRect() : screen;
    if (!IsZoomed(WindowHandle()))
        SetBoundsRect(MovedInto(CenteredOn(GetBoundsRect().Size(), area), screen));
}

TModalResult TForm::ShowModal()
{
    if (GetVisible() || modal_)
        throw Exception{Format("Окно \"%s\" уже открыто", GetCaption())};
    const TWatched self{this};
    const TFormInUse inUse{*this};
    const HWND owner = DialogOwner();
    const HWND window = GetHandle();
    bool raised = false;
    // This comes after the end of the scope below: with all the others still disabled, the system would hand the
    // activation to another program.
    const ScopeExit putAway{[&] {
        if (!self)
            return;
        modal_ = false;
        Application().Guarded([this] { Hide(); });
        if (raised) {
            // Under Wine a pop-up right above its owner can't leave the topmost windows: to keep it above the owner,
            // the system would place it after itself. Without an owner it can.
            SetOwnerWindow(window, nullptr);
            SetZOrder(window, HWND_NOTOPMOST);
        }
        SetOwnerWindow(window, Application().GetHandle());
    }};
    const TModalScope scope{window};
    SetOwnerWindow(window, owner);
    raised = scope.CoversTopmostWindow();
    if (raised)
        SetZOrder(window, HWND_TOPMOST);
    return RunModalLoop();
}

TModalResult TForm::RunModalLoop()
{
    const TWatched self{this};
    modal_ = true;
    modalResult_ = mrNone;
    Show();
    // The window goes with the one that owns it, and nobody could close it then.
    while (self && GetVisible() && HandleAllocated() && !Application().IsTerminated()) {
        if (modalResult_ == mrNone) {
            Application().HandleMessage();
            continue;
        }
        TCloseAction action = caNone;
        Application().Guarded([&] { action = AskToClose(); });
        if (!self)
            break;
        if (action == caFree)
            Release();
        if (action != caNone && modalResult_ != mrNone)
            return modalResult_;
        modalResult_ = mrNone;
    }
    return mrCancel;
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (modal_)
        Application().WakeUp();
}

TCloseAction TForm::AskToClose()
{
    const TWatched self{this};
    bool canClose = true;
    OnCloseQuery(this, canClose);
    if (!self || !canClose)
        return caNone;
    TCloseAction action = caHide;
    OnClose(this, action);
    return self ? action : caNone;
}

void TForm::Close()
{
    if (modal_)
        return SetModalResult(mrCancel);
    const TFormInUse inUse{*this};
    const TCloseAction action = AskToClose();
    if (action == caNone)
        return;
    if (this == Application().GetMainForm())
        return Application().Terminate();
    if (action == caFree)
        Release();
    Hide();
}

void TForm::Release()
{
    released_ = true;
    Application().WakeUp();
}

void TForm::WndProc(TMessage& message)
{
    if (!HandleFormMessage(message))
        TWinControl::WndProc(message);
}

bool TForm::HandleFormMessage(TMessage& message)
{
    const bool isMain = this == Application().GetMainForm();
    switch (message.Msg) {
    case WM_CLOSE: Close(); return true;
    case WM_COMMAND: return message.LParam == 0 && menu_ && menu_->RunCommand(LOWORD(message.WParam));
    case WM_GETMINMAXINFO: LimitTrackingSize(*reinterpret_cast<MINMAXINFO*>(message.LParam)); return true;
    case WM_SETFOCUS:
        if (onScreen_)
            FocusActiveControl();
        return true;
    case WM_SIZE:
        if (onScreen_)
            windowState_ = IsIconic(WindowHandle()) ? wsMinimized : IsZoomed(WindowHandle()) ? wsMaximized : wsNormal;
        return false;
    case WM_SYSCOMMAND:
        if (!isMain || (message.WParam & kSysCommandMask) != SC_MINIMIZE)
            return false;
        Application().Minimize();
        return true;
    // The process ends as soon as this returns, so the settings are saved now or never.
    case WM_ENDSESSION:
        if (isMain && message.WParam != FALSE)
            Close();
        return true;
    // The system would bring back a form that was hidden while the program was minimised.
    case WM_SHOWWINDOW: return message.LParam == SW_PARENTOPENING && !onScreen_;
    case WM_ACTIVATE: SuppressHint(); return false;
    case WM_DESTROY: AttachMenuTo(nullptr); return false;
    default: return false;
    }
}

void TForm::LimitTrackingSize(MINMAXINFO& info)
{
    const TSizeLimits limits = SizeLimits();
    const auto limit = [](LONG& length, int wanted) { length = wanted > 0 ? wanted : length; };
    limit(info.ptMinTrackSize.x, limits.MinWidth);
    limit(info.ptMinTrackSize.y, limits.MinHeight);
    limit(info.ptMaxTrackSize.x, limits.MaxWidth);
    limit(info.ptMaxTrackSize.y, limits.MaxHeight);
}
