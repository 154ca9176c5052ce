// The focus and the keys. A key is offered in turn to the menus' shortcuts, to the form as a dialog key or accelerator
// (unless the control wants it), to the form's key events (with KeyPreview), to the control's, and to the system.
#include "toolkit/controls/Dragging.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Hints.h"
#include "toolkit/controls/Menus.h"

#include <algorithm>

namespace {

// The answer to WM_GETDLGCODE by which a control keeps a dialog key for itself; 0 for all other keys.
LRESULT ClaimFor(WPARAM key)
{
    switch (key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE: return DLGC_WANTALLKEYS;
    default: return 0;
    }
}

bool Claims(const MSG& message, LRESULT claim)
{
    return (SendMessageA(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)) & claim) != 0;
}

} // namespace

bool TWinControl::CanFocus() const
{
    if (IsTopLevel())
        return dynamic_cast<const TForm*>(this) != nullptr;
    return visible_ && enabled_ && !IsDestroying() && parent_ != nullptr && parent_->CanFocus();
}

bool TWinControl::Focused() const
{
    return handle_ != nullptr && Containing(GetFocus()) == this;
}

void TWinControl::SetFocus()
{
    if (!CanFocus())
        return;
    TForm& form = *GetParentForm();
    form.activeControl_ = this;
    if (form.onScreen_)
        ::SetFocus(GetHandle());
}

// A window that is hidden, disabled or destroyed with the focus in it would leave the keyboard dead.
void TWinControl::ReleaseFocus()
{
    TForm* form = GetParentForm();
    if (form == nullptr || form == this || form->IsDestroying() || !ContainsControl(Containing(GetFocus())))
        return;
    TWinControl* next = form->NextInTabOrder(*form, true, true);
    form->activeControl_ = ContainsControl(next) ? nullptr : next;
    ::SetFocus(form->activeControl_ ? form->activeControl_->GetHandle() : form->handle_);
}

void TWinControl::ListInTabOrder(std::vector<TWinControl*>& list) const
{
    std::vector<TWinControl*> children;
    for (TControl* child : controls_) {
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            children.push_back(windowed);
    }
    std::ranges::stable_sort(children, {}, [](TWinControl* child) { return static_cast<unsigned>(child->tabOrder_); });
    for (TWinControl* child : children) {
        list.push_back(child);
        child->ListInTabOrder(list);
    }
}

bool TWinControl::PreviewKey(const MSG& message)
{
    TForm* form = GetParentForm();
    if (form == nullptr)
        return false;
    const auto key = static_cast<WORD>(message.wParam);
    const TShiftState shift = KeyboardShiftState();
    if (message.message == WM_CHAR || message.message == WM_SYSCHAR) {
        const bool mayAccelerate = message.message == WM_SYSCHAR || !Claims(message, DLGC_WANTCHARS | DLGC_WANTALLKEYS);
        return mayAccelerate &&
               form->OfferToControls(*this, [key](TControl& to) { return to.DialogChar(static_cast<char>(key)); });
    }

    SuppressHint();
    if ((key == VK_ESCAPE && CancelDragging()) || RunShortCut({key, shift}))
        return true;
    const LRESULT claim = message.message == WM_KEYDOWN ? ClaimFor(key) : 0;
    return claim != 0 && !Claims(message, claim) && form->HandleDialogKey(*this, key, shift);
}

bool TWinControl::RunShortCut(TShortCut shortCut)
{
    const TWatched self{this};
    if ((popupMenu_ && popupMenu_->RunShortCut(shortCut)) || !self)
        return true;
    if (parent_ != nullptr)
        return parent_->RunShortCut(shortCut);
    TMainMenu* menu = GetParentForm()->GetMenu();
    return menu != nullptr && menu->RunShortCut(shortCut);
}

bool TWinControl::HandleKey(TMessage& message)
{
    if (message.Msg < WM_KEYDOWN || message.Msg > WM_SYSKEYUP || message.Msg == WM_DEADCHAR)
        return false;
    const TWatched self{this};
    if (TForm* form = GetParentForm(); form != nullptr && form != this && form->KeyPreview)
        form->FireKeyEvent(message);
    if (self && message.WParam != 0)
        FireKeyEvent(message);
    return !self || message.WParam == 0;
}

// The message gets the key as the handlers leave it.
void TWinControl::FireKeyEvent(TMessage& message)
{
    if (message.Msg == WM_CHAR) {
        auto character = static_cast<char>(message.WParam);
        KeyPress(character);
        message.WParam = static_cast<unsigned char>(character);
        return;
    }
    auto key = static_cast<WORD>(message.WParam);
    if (message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN)
        KeyDown(key, KeyboardShiftState());
    else
        KeyUp(key, KeyboardShiftState());
    message.WParam = key;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift)
{
    OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift)
{
    OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    OnKeyPress(this, key);
}

void TWinControl::DoEnter()
{
    OnEnter(this);
}

void TWinControl::DoExit()
{
    OnExit(this);
}
