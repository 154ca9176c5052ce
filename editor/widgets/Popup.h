// A small window without a caption that borrows a control and floats over its form, with the keyboard in it.
//
// Enter and a double click accept; Esc and the activation of any other window cancel. There is one popup at a time.
// When it goes, the control returns to where it came from.
#pragma once

#include "toolkit/controls/Form.h"

namespace Rizopopup {

// The point is in the client area of `owner`. Does nothing while a popup is open.
void PopupControl(TControl& control, TWinControl& owner, int x, int y, bool sizeable, TNotifyEvent onAccept);
// Afterwards no popup exists, not even one that has closed by itself and waits to be freed.
void ClosePopupWindow(bool accept);

} // namespace Rizopopup

class TRizoPopup;

// Makes a form and its popup look like one window: the form's caption stays active while the popup has the keyboard,
// and the popup leaves the screen and comes back with the form.
class TPopupHook : NonCopyable
{
public:
    TPopupHook(TForm& form, TRizoPopup& popup);
    ~TPopupHook();

    // Null once it is being destroyed.
    TForm* GetForm() const { return form_ && !form_->IsDestroying() ? form_.get() : nullptr; }
    bool IsFormOnScreen() const;
    // From when the form leaves the screen until both are back and the popup has had its chance at the keyboard.
    bool IsPopupAway() const { return away_ || !IsFormOnScreen(); }
    void PopupReturned();
    // The activation has gone to a window that is neither the form nor the popup.
    void Deactivate();

private:
    bool HandleMessage(TMessage& message);
    void ShowPopup(bool show);

    TWatched<TForm> form_;
    TRizoPopup& popup_;
    TWndMethod formerProc_;
    bool formWasOnScreen_ = true;
    bool away_ = false;
};

class TRizoPopup : public TForm
{
public:
    TRizoPopup(TComponent* owner, TControl& control, bool sizeable, TNotifyEvent onAccept);
    ~TRizoPopup() override;

    bool IsClosed() const { return closed_; }
    // Unless `freeNow`, the popup lasts until the message in hand has been handled.
    void ClosePopup(bool accept, bool freeNow);

    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void KeyDown(WORD& key, TShiftState shift) override;
    bool DialogKey(WORD key, TShiftState shift) override;

private:
    // Where the control came from, and how it was there.
    struct THome
    {
        TWinControl* Parent;
        TRect Bounds;
        TAlign Align;
        bool Visible;
        TNotifyEvent OnDblClick;
    };

    void SetControl(TControl& control);
    void ReturnControl();
    void ReturnFocus();
    void Deactivated(HWND activated);

    TControl* control_ = nullptr;
    THome home_{};
    TNotifyEvent onAccept_;
    std::optional<TPopupHook> hook_;
    bool closed_ = false;
    bool deactivating_ = false;
};
