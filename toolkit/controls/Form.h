// A top-level window.
//
// A descendant's constructor calls LoadForm, which reads the form's description. No window is made until
// the form is shown or its handle is asked for. All forms are owned, in the system's sense, by the application's
// window: they share its task-bar button, and minimising the main form minimises them all.
#pragma once

#include "toolkit/controls/ModalResult.h"
#include "toolkit/controls/WinControl.h"

class TMainMenu;

enum TBorderIcon : std::uint8_t { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TSet<TBorderIcon>;

enum TWindowState : std::uint8_t { wsNormal, wsMinimized, wsMaximized };

enum TPosition : std::uint8_t {
    poDesigned,
    poDefault,        // the system chooses place and size when the window is made
    poDefaultPosOnly, // the same for the place alone
    poScreenCenter,   // this one and the next two: at each show, after OnShow
    poDesktopCenter,
    poOwnerFormCenter, // on the owning form, or else the form that was active
};

enum TCloseAction : std::uint8_t { caNone, caHide, caFree };

using TCloseQueryEvent = TEvent<TObject*, bool&>;
using TCloseEvent = TEvent<TObject*, TCloseAction&>;

class TForm : public TWinControl
{
    PUBLISHED

public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Makes the form visible and active.
    void Show();
    // Disables the program's other windows until ModalResult is set and the close is allowed.
    TModalResult ShowModal();
    bool IsModal() const { return modal_; }
    TModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    // Ends a modal run with mrCancel. Otherwise asks OnCloseQuery and OnClose; closing the main form ends the program.
    void Close();
    // Frees the form once none of its handlers is running.
    void Release();

    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons GetBorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    // Set on a hidden form, or in OnShow, it only says how the form is going to appear.
    TWindowState GetWindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    TMainMenu* GetMenu() const { return menu_.get(); }
    void SetMenu(TMainMenu* menu);

    // The control that has the focus whenever the form is active.
    TWinControl* GetActiveControl() const { return activeControl_.get(); }
    void SetActiveControl(TWinControl* control);
    // What Tab and Shift+Tab do.
    void SelectNext(bool forward);
    bool IsActive() const;
    void SetFocus() override;

    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;
    void WndProc(TMessage& message) override;

    // Called on each visible form whenever the message loop runs out of messages.
    virtual void UpdateActions() {}

    TPosition Position = poDesigned;
    // The form's key events fire before those of the focused control.
    bool KeyPreview = false;

    // Before the form appears; the windows of its controls exist.
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;
    // The action comes as caHide.
    TCloseEvent OnClose;
    // In Free, while the form and all that it owns are still whole.
    TNotifyEvent OnDestroy;

protected:
    // Reads resources/forms/<name>.form. An anchor refers to the size that the parent has once all is aligned.
    void LoadForm(std::string_view name);
    void LoadForm(std::string_view name, std::string_view description);

    void BeforeDestruction() override;
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void MoveWindowTo(const TRect& bounds) override;
    bool IsTopLevel() const override { return true; }

private:
    friend class TApplication;
    friend class TFormInUse;
    friend class TWinControl;

    bool HasMenuBar() const override { return GetMenu() != nullptr; }
    void UpdateShowing() override;
    void Load(const std::function<void()>& read);
    void AttachMenuTo(HWND window);
    void Appear();
    int ShowCommand() const;
    DWORD IconStyles() const;
    void Center();
    TCloseAction AskToClose();
    TModalResult RunModalLoop();
    bool HandleFormMessage(TMessage& message);
    void LimitTrackingSize(MINMAXINFO& info);

    void FocusActiveControl();
    void ControlFocused(TWinControl& control);
    static void MoveFocusTo(TWinControl* control);
    TWinControl* NextInTabOrder(const TWinControl& within, bool forward, bool tabStopsOnly) const;
    bool HandleDialogKey(TWinControl& focused, WORD key, TShiftState shift);
    bool OfferToControls(TWinControl& focused, const std::function<bool(TControl&)>& offer);

    TWatched<TMainMenu> menu_;
    TWatched<TWinControl> activeControl_;
    // The last one that was told DoEnter.
    TWatched<TWinControl> enteredControl_;
    // While the description is being read, the frame and the menu bar are not known yet.
    std::optional<int> wantedClientWidth_;
    std::optional<int> wantedClientHeight_;
    TModalResult modalResult_ = mrNone;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TWindowState windowState_ = wsNormal;
    // How many messages to the form and its controls are being handled.
    int messagesInHand_ = 0;
    bool modal_ = false;
    bool placed_ = false;
    bool released_ = false;
    // OnShow has fired since the form last became visible.
    bool announced_ = false;
    // The window has been shown since then.
    bool onScreen_ = false;
};

// While one lives, the form of that control is not destroyed for having been released.
class [[nodiscard]] TFormInUse : NonCopyable
{
public:
    explicit TFormInUse(TControl& control);
    ~TFormInUse();

private:
    TWatched<TForm> form_;
};
