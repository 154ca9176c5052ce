// A control with a window of its own, which can hold other controls and take the focus.
//
// The window is made on first need and may be destroyed and made anew at any time, so the state lives in the object.
// To wrap a system control: name its class and styles in CreateParams, push the state into the new window in
// CreateWnd, pull it back in DestroyWnd, and hear what the control tells its parent in the Reflected... operations.
// Exceptions stop at the window procedure and go to the application. A control that is being destroyed gets no
// messages but WM_DESTROY, so no event fires into an object that is half gone.
#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/controls/InputMethod.h"
#include "toolkit/controls/WindowClass.h"
#include "toolkit/graphics/GdiObject.h"

#include <vector>

enum TBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

struct TCreateParams
{
    // A window class of the system, such as "EDIT". Without one the toolkit paints the window.
    const char* SystemClass = nullptr;
    // CS_* flags and the icons; of no account with a system class.
    UINT ClassStyle = CS_DBLCLKS;
    TClassIcons Icons;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    // The menu bar of a window that has no parent.
    HMENU Menu = nullptr;
};

class TWinControl : public TControl
{
    PUBLISHED

public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // The control whose window this is, or null.
    static TWinControl* FromHandle(HWND window);
    // The same, or else the nearest control around a window that a system control made for itself.
    static TWinControl* Containing(HWND window);

    // Makes the window, and those of the parents, if need be. Throws when the control is on no form.
    HWND GetHandle();
    bool HandleAllocated() const { return handle_ != nullptr; }
    // The window as it is: null when there is none.
    HWND WindowHandle() const { return handle_; }
    // For styles that a window takes only when it is made.
    void RecreateWnd();
    // Visible, like all its parents.
    bool IsShowing() const;
    // SendMessage to the window, which is made if need be.
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // The children, lowest first.
    const std::vector<TControl*>& GetControls() const { return controls_; }
    // True for this control too.
    bool ContainsControl(const TControl* control) const;
    // The topmost visible child without a window at a client point, or null.
    TControl* GraphicControlAt(TPoint point) const;
    // Places the aligned and the anchored children.
    void Realign();

    bool CanFocus() const;
    bool Focused() const;
    // Does nothing unless CanFocus. On a hidden form it chooses who gets the focus when the form is shown.
    virtual void SetFocus();
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    // Siblings without a number (-1) follow the numbered ones, in the order of GetControls.
    int GetTabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

    // Whether a border is sunken or a plain line. It follows the parent's until it is set.
    bool GetCtl3D() const;
    void SetCtl3D(bool sunken) { ChangeCtl3D(sunken, false); }
    bool GetParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool follow) { ChangeCtl3D(ctl3D_, follow); }

    TRect GetClientRect() const override;
    AnsiString GetText() const override;
    void Invalidate() override;
    void Update() override;
    void WndProc(TMessage& message) override;

    // Sees WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR and WM_SYSCHAR in the message loop, before they are dispatched, and
    // looks for menu shortcuts, dialog keys and accelerators. True consumes the message.
    virtual bool PreviewKey(const MSG& message);

    // Both are looked at when the focus comes.
    TImeMode ImeMode = imUnchanged;
    AnsiString ImeName;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    // Such a control needs no parent; its window belongs to the application's.
    virtual bool IsTopLevel() const { return false; }
    // Also called without a window, to measure the frame: it must have no side effects.
    virtual void CreateParams(TCreateParams& params) const;
    // For the CreateParams of a control that has one.
    void AddBorder(TCreateParams& params) const;
    // After the inherited one the window exists, still hidden, with text, font and enabled state set.
    virtual void CreateWnd();
    // Before the inherited one the window still exists. Not reached from the destructor of TWinControl: a class that
    // has something to release here calls DestroyHandle in its own.
    virtual void DestroyWnd();
    void DestroyHandle();
    // Gives the existing window new bounds.
    virtual void MoveWindowTo(const TRect& bounds);
    // Takes from the client rectangle what aligned children must leave free: a bevel, a caption, tabs.
    virtual void AdjustClientRect(TRect& /*rect*/) {}
    void DefaultHandler(TMessage& message) override;

    // Paints a window of the toolkit's own class, over its colour and under its graphic children.
    virtual void PaintWindow(HDC /*dc*/) {}

    // What a system control tells its parent comes back here.
    virtual void ReflectedCommand(WORD /*code*/, WORD /*id*/) {}
    // Returns the answer to WM_NOTIFY.
    virtual LRESULT ReflectedNotify(NMHDR& /*header*/) { return 0; }
    virtual void ReflectedDrawItem(const DRAWITEMSTRUCT& /*item*/) {}
    // WM_CTLCOLOR...: sets the colours of Font and Color and returns a brush; null leaves them to the system.
    virtual HBRUSH ReflectedCtlColor(HDC dc);

    // Setting the key to 0 keeps the message from the system control.
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // The focus has come from, or gone to, another control of the same form.
    virtual void DoEnter();
    virtual void DoExit();
    virtual void MouseLeave() {}

    void Resize() override;
    void BoundsChanged(const TRect& former) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void TextChanged() override;
    void ColorChanged() override;
    void FontChanged() override;

    // Runs `work` with the layout of everything inside on hold, then lays it all out once.
    void WithLayoutOnHold(const std::function<void()>& work);

private:
    friend class TControl;
    friend class TForm;

    static LRESULT CALLBACK Dispatch(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    TPoint ClientOrigin() override;
    void ParentChanging() override;
    void ParentChanged() override;
    virtual bool HasMenuBar() const { return false; }
    virtual void UpdateShowing();
    void ChangeCtl3D(bool sunken, bool follow);
    void ShowChildren();
    void TakePlaceInZOrder();
    void ForgetWindow();
    TRect WindowBounds() const;
    TSize FrameSize() const;
    void ReleaseFocus();
    void RemoveControl(TControl& control);
    std::vector<TWatched<TControl>> Snapshot() const;
    void AdoptWindowBounds();

    bool LayoutOnHold() const;
    void RealignAll();
    void PlaceChildren();
    static void PlaceChild(TControl& child, const TRect& bounds);

    HBRUSH BackgroundBrush();
    void PaintBuffered(HDC dc, const TRect& area);
    static void PaintGraphicControl(HDC dc, TControl& control);
    void PaintAll(HDC dc, const TRect& area);
    bool HandleState(TMessage& message);
    bool HandlePaint(TMessage& message);
    bool HandleMouse(TMessage& message);
    bool HandleKey(TMessage& message);
    void FireKeyEvent(TMessage& message);
    bool HandleSetCursor(TMessage& message);
    bool HandleContextMenu(const TMessage& message);
    bool Reflect(TMessage& message);
    void WatchForMouseLeave();
    TControl& MouseTarget(TPoint point);
    bool RunShortCut(TShortCut shortCut);
    void ListInTabOrder(std::vector<TWinControl*>& list) const;

    HWND handle_ = nullptr;
    WNDPROC systemProc_ = nullptr;
    std::vector<TControl*> controls_;
    // The graphic child that holds the mouse through this window.
    TControl* captureChild_ = nullptr;
    TGdiObject<HBRUSH> brush_;
    COLORREF brushColor_ = CLR_INVALID;
    std::optional<TInputMethodScope> inputMethod_;
    int tabOrder_ = -1;
    int layoutHolds_ = 0;
    bool tabStop_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    bool paintsItself_ = false;
    bool aligning_ = false;
    bool alignAgain_ = false;
    bool watchingMouse_ = false;
};
