// Who has the focus within a form, and how Tab, the arrows, Enter and Esc move it or press a button.
#include "toolkit/controls/Form.h"

#include <algorithm>

namespace {

// The control and all inside it, if they are visible and enabled.
void ListUsable(TControl& control, std::vector<TWatched<TControl>>& list)
{
    if (!control.GetVisible() || !control.GetEnabled() || control.IsDestroying())
        return;
    list.emplace_back(&control);
    if (const auto* windowed = dynamic_cast<TWinControl*>(&control)) {
        for (TControl* child : windowed->GetControls())
            ListUsable(*child, list);
    }
}

} // namespace

bool TForm::IsActive() const
{
    return HandleAllocated() && GetActiveWindow() == WindowHandle();
}

void TForm::SetFocus()
{
    if (onScreen_ && GetEnabled())
        ::SetFocus(WindowHandle());
}

void TForm::SetActiveControl(TWinControl* control)
{
    activeControl_ = control;
    if (onScreen_ && IsActive())
        FocusActiveControl();
}

void TForm::FocusActiveControl()
{
    if (activeControl_ && ContainsControl(activeControl_.get()) && activeControl_->CanFocus()) {
        activeControl_->SetFocus();
        return;
    }
    activeControl_ = nullptr;
    MoveFocusTo(NextInTabOrder(*this, true, true));
}

void TForm::ControlFocused(TWinControl& control)
{
    activeControl_ = &control;
    if (enteredControl_.get() == &control)
        return;
    const TWatched entered{&control};
    std::vector<TWatched<TControl>> audience;
    ListUsable(*this, audience);
    if (const TWatched left = std::exchange(enteredControl_, entered); left && !left->IsDestroying())
        left->DoExit();
    for (const auto& listener : audience) {
        if (listener && entered)
            listener->FocusChanged(entered.get());
    }
    if (entered)
        entered->DoEnter();
}

// Starts from the active control and goes round; null if nothing there can take the focus.
TWinControl* TForm::NextInTabOrder(const TWinControl& within, bool forward, bool tabStopsOnly) const
{
    std::vector<TWinControl*> order;
    within.ListInTabOrder(order);
    if (!forward)
        std::ranges::reverse(order);
    if (const auto current = std::ranges::find(order, activeControl_.get()); current != order.end())
        std::rotate(order.begin(), current + 1, order.end());
    const auto next = std::ranges::find_if(order, [&](TWinControl* control) {
        // The arrows also reach the unchecked buttons of a radio group, which Tab passes by.
        const bool isRadio = !tabStopsOnly && (control->Perform(WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0;
        return (control->GetTabStop() || isRadio) && control->CanFocus();
    });
    return next != order.end() ? *next : nullptr;
}

void TForm::SelectNext(bool forward)
{
    MoveFocusTo(NextInTabOrder(*this, forward, true));
}

// As in a dialog of the system, a line of text that is reached without the mouse is selected whole.
void TForm::MoveFocusTo(TWinControl* control)
{
    if (control == nullptr)
        return;
    if ((control->Send(WM_GETDLGCODE) & DLGC_HASSETSEL) != 0 &&
        (GetWindowLongA(control->WindowHandle(), GWL_STYLE) & ES_MULTILINE) == 0)
        control->Send(EM_SETSEL, 0, -1);
    control->SetFocus();
}

bool TForm::HandleDialogKey(TWinControl& focused, WORD key, TShiftState shift)
{
    // The system hides focus rectangles until the keyboard is used.
    Send(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
    if (OfferToControls(focused, [&](TControl& to) { return to.DialogKey(key, shift); }))
        return true;
    if (key == VK_RETURN || key == VK_ESCAPE || shift.ContainsAny({ssCtrl, ssAlt}))
        return false;
    if (key == VK_TAB)
        SelectNext(!shift.Contains(ssShift));
    else if (const TWinControl* group = focused.GetParent())
        MoveFocusTo(NextInTabOrder(*group, key == VK_RIGHT || key == VK_DOWN, false));
    return true;
}

// The focused control comes first: Enter presses a focused button rather than the default one.
bool TForm::OfferToControls(TWinControl& focused, const std::function<bool(TControl&)>& offer)
{
    std::vector<TWatched<TControl>> usable;
    ListUsable(*this, usable);
    std::stable_partition(usable.begin(), usable.end(), [&](const auto& control) { return control.get() == &focused; });
    return std::ranges::any_of(usable, [&](const auto& control) { return control && offer(*control); });
}
