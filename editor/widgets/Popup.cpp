#include "editor/widgets/Popup.h"

#include "toolkit/controls/Application.h"

namespace {

constexpr UINT kInPlace = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
constexpr WPARAM kSysCommandMask = 0xFFF0;
// Posted to a popup that has come back on the screen with its form.
constexpr UINT kRetakeKeyboard = WM_USER;

TWatched<TRizoPopup> currentPopup;

// The system's loop for moving or sizing the form is about to start.
void PrepareForFrameClick(TForm& form)
{
    const HWND window = form.WindowHandle();
    if (!form.IsActive())
        BringWindowToTop(window);
    CancelMouseMode();
    UpdateWindow(window);
}

} // namespace

void Rizopopup::PopupControl(TControl& control, TWinControl& owner, int x, int y, bool sizeable, TNotifyEvent onAccept)
{
    if (currentPopup && !currentPopup->IsClosed())
        return;
    // One that waits to be freed may still hold this very control.
    ClosePopupWindow(false);
    const TPoint corner = owner.ClientToScreen({x, y});
    auto* popup = Application().CreateOwned<TRizoPopup>(control, sizeable, std::move(onAccept));
    currentPopup = popup;
    popup->SetBounds(corner.X, corner.Y, popup->GetWidth(), popup->GetHeight());
    popup->Show();
}

void Rizopopup::ClosePopupWindow(bool accept)
{
    if (currentPopup && !currentPopup->IsDestroying())
        currentPopup->ClosePopup(accept, true);
}

TPopupHook::TPopupHook(TForm& form, TRizoPopup& popup) : form_{&form}, popup_{popup}, formerProc_{form.WindowProc}
{
    // It holds what it needs by itself: handling a message may free the popup, and this hook with it.
    form.WindowProc = [this, alive = TWatched{&popup}, form = form_, former = formerProc_](TMessage& message) {
        if ((!alive || alive->IsClosed() || !HandleMessage(message)) && form)
            former(message);
    };
}

TPopupHook::~TPopupHook()
{
    if (TForm* form = GetForm())
        form->WindowProc = formerProc_;
}

bool TPopupHook::IsFormOnScreen() const
{
    const HWND window = GetForm() != nullptr ? form_->WindowHandle() : nullptr;
    return IsWindowVisible(window) && !IsIconic(window) && !IsIconic(Application().GetHandle());
}

// True keeps the message from the form.
bool TPopupHook::HandleMessage(TMessage& message)
{
    switch (message.Msg) {
    case WM_ACTIVATE:
        if (LOWORD(message.WParam) != WA_INACTIVE)
            ShowPopup(IsFormOnScreen());
        else if (reinterpret_cast<HWND>(message.LParam) != popup_.WindowHandle())
            Deactivate();
        return false;
    case WM_NCACTIVATE:
        message.Result = message.WParam == FALSE && IsWindowVisible(popup_.WindowHandle());
        return message.Result != FALSE;
    case WM_NCLBUTTONDOWN: PrepareForFrameClick(*form_); return false;
    case WM_WINDOWPOSCHANGED:
        if (const bool onScreen = IsFormOnScreen(); std::exchange(formWasOnScreen_, onScreen) != onScreen)
            ShowPopup(onScreen);
        return false;
    default: return false;
    }
}

void TPopupHook::Deactivate()
{
    if (IsFormOnScreen())
        PostMessageA(form_->WindowHandle(), WM_NCACTIVATE, FALSE, 0);
    ShowPopup(false);
}

void TPopupHook::PopupReturned()
{
    away_ = !IsFormOnScreen() || GetActiveWindow() == nullptr;
    if (!away_)
        SetActiveWindow(popup_.WindowHandle());
}

void TPopupHook::ShowPopup(bool show)
{
    const HWND window = popup_.WindowHandle();
    if (!popup_.GetVisible() || (show && !away_))
        return;
    away_ = true;
    if (show)
        PostMessageA(window, kRetakeKeyboard, 0, 0);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, kInPlace | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

TRizoPopup::TRizoPopup(TComponent* owner, TControl& control, bool sizeable, TNotifyEvent onAccept)
    : TForm{owner}, onAccept_{std::move(onAccept)}
{
    KeyPreview = true;
    SetBorderStyle(sizeable ? bsSizeToolWin : bsToolWindow);
    SetClientWidth(control.GetWidth());
    SetClientHeight(control.GetHeight());
    SetControl(control);
}

void TRizoPopup::SetControl(TControl& control)
{
    control_ = &control;
    home_ = {control.GetParent(), control.GetBoundsRect(), control.GetAlign(), control.GetVisible(),
             control.OnDblClick};
    control.FreeNotification(this);
    if (home_.Parent != nullptr)
        home_.Parent->FreeNotification(this);
    if (TForm* form = control.GetParentForm()) {
        form->FreeNotification(this);
        hook_.emplace(*form, *this);
    }
    control.SetParent(this);
    control.SetAlign(alClient);
    control.SetVisible(true);
    control.OnDblClick = [this](TObject*) { ClosePopup(true, false); };
}

TRizoPopup::~TRizoPopup()
{
    closed_ = true;
    Application().Guarded([this] { ReturnControl(); });
}

void TRizoPopup::ReturnControl()
{
    if (control_ == nullptr || control_->IsDestroying())
        return;
    control_->OnDblClick = home_.OnDblClick;
    control_->SetParent(nullptr);
    control_->SetVisible(home_.Visible);
    control_->SetAlign(home_.Align);
    control_->SetBoundsRect(home_.Bounds);
    if (home_.Parent != nullptr && !home_.Parent->IsDestroying())
        control_->SetParent(home_.Parent);
}

void TRizoPopup::ClosePopup(bool accept, bool freeNow)
{
    const TWatched self{this};
    if (!std::exchange(closed_, true)) {
        // Also when it is to be freed now, in case a handler throws.
        Release();
        SetModalResult(accept ? mrOk : mrCancel);
        CancelMouseMode();
        // Before the handler, which may open another popup or a dialog and give that the focus.
        if (self)
            ReturnFocus();
        if (self && accept)
            onAccept_(this);
    }
    if (self && freeNow)
        Free();
}

void TRizoPopup::ReturnFocus()
{
    TWinControl* parent = home_.Parent;
    if (parent == nullptr || parent->IsDestroying() || !parent->CanFocus())
        return;
    // The activation is not taken away from a window that the user has chosen.
    if (IsActive() && !deactivating_)
        parent->SetFocus();
    else if (TForm* form = parent->GetParentForm(); form != parent)
        form->SetActiveControl(parent);
}

void TRizoPopup::Deactivated(HWND activated)
{
    if (closed_ || (hook_ && hook_->IsPopupAway()))
        return;
    deactivating_ = true;
    const TWatched self{this};
    ClosePopup(false, false);
    if (self && hook_ && hook_->IsFormOnScreen() && activated != hook_->GetForm()->WindowHandle())
        hook_->Deactivate();
}

void TRizoPopup::WndProc(TMessage& message)
{
    const TWatched self{this};
    switch (message.Msg) {
    case WM_NCACTIVATE: message.Result = TRUE; return;
    case WM_CLOSE: return ClosePopup(false, false);
    case WM_SYSCOMMAND:
        if ((message.WParam & kSysCommandMask) == SC_KEYMENU)
            return;
        break;
    case WM_ACTIVATE:
        if (LOWORD(message.WParam) == WA_INACTIVE)
            Deactivated(reinterpret_cast<HWND>(message.LParam));
        break;
    case WM_WINDOWPOSCHANGING:
        if (GetBorderStyle() == bsSizeToolWin &&
            (reinterpret_cast<const WINDOWPOS*>(message.LParam)->flags & SWP_HIDEWINDOW) != 0)
            ClosePopup(false, false);
        break;
    case kRetakeKeyboard:
        if (!closed_ && hook_)
            hook_->PopupReturned();
        return;
    default: break;
    }
    if (self)
        TForm::WndProc(message);
}

// A popup has no use without its control, or without the place that the control came from.
void TRizoPopup::Notification(TComponent* component, TOperation operation)
{
    TForm::Notification(component, operation);
    if (operation != opRemove || IsDestroying())
        return;
    const bool formGone = hook_ && hook_->GetForm() == nullptr;
    if (component == control_)
        control_ = nullptr;
    else if (component == home_.Parent)
        home_.Parent = nullptr;
    else if (!formGone)
        return;
    ClosePopup(false, false);
}

void TRizoPopup::CreateParams(TCreateParams& params) const
{
    TForm::CreateParams(params);
    params.Style &= ~(WS_CAPTION | WS_THICKFRAME | WS_SYSMENU);
    params.Style |= WS_POPUP | (GetBorderStyle() == bsSizeToolWin ? WS_DLGFRAME | WS_THICKFRAME : WS_BORDER);
    params.ExStyle = (params.ExStyle & ~WS_EX_CLIENTEDGE) | WS_EX_TOOLWINDOW;
}

// Enter and Esc come this way from a control that claims them.
void TRizoPopup::KeyDown(WORD& key, TShiftState shift)
{
    if (shift.IsEmpty() && DialogKey(key, shift))
        key = 0;
    else
        TForm::KeyDown(key, shift);
}

bool TRizoPopup::DialogKey(WORD key, TShiftState shift)
{
    const bool accept = key == VK_RETURN && shift.IsEmpty();
    if (!accept && key != VK_ESCAPE)
        return false;
    ClosePopup(accept, false);
    return true;
}
