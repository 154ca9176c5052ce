// The base of everything that has a place on a form.
//
// A control's owner destroys it; its parent only places and shows it. Messages reach a control through WindowProc,
// whether it has a window of its own or its parent passes them on. Any handler may destroy the control that called
// it: the toolkit does not touch a control again without looking whether it still exists.
#pragma once

#include "toolkit/controls/Cursor.h"
#include "toolkit/controls/Input.h"
#include "toolkit/controls/Layout.h"
#include "toolkit/controls/Message.h"
#include "toolkit/core/Component.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/Font.h"

#include <optional>

class TControl;
class TForm;
class TPopupMenu;
class TWinControl;

enum TControlStyleFlag : std::uint8_t {
    csCaptureMouse, // holds the mouse from a press of the left button to its release
    csClickEvents,  // a press and a release inside make a Click
    csDoubleClicks, // the second press of a pair makes a DblClick instead of another Click
    csOpaque,       // paints every pixel itself: nothing is erased or buffered for it
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TDragMode : std::uint8_t { dmManual, dmAutomatic };
enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;

// A hint and the part of the client area that it speaks of.
struct THintInfo
{
    AnsiString Text;
    TRect Area;

    bool operator==(const THintInfo&) const = default;
};

// Tells the control its new limits at once.
class TSizeConstraints : public TPersistent
{
    PUBLISHED

public:
    explicit TSizeConstraints(TControl& control) : control_{control} {}

    const TSizeLimits& GetLimits() const { return limits_; }
    void SetLimits(const TSizeLimits& limits);

private:
    TControl& control_;
    TSizeLimits limits_;
};

class TControl : public TComponent
{
    PUBLISHED

public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* GetParent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form at the top of the chain of parents, which may be this control; or null.
    TForm* GetParentForm();

    // Bounds, in the parent's client coordinates (a form's are on the screen).
    int GetLeft() const { return bounds_.Left; }
    int GetTop() const { return bounds_.Top; }
    int GetWidth() const { return bounds_.Width(); }
    int GetHeight() const { return bounds_.Height(); }
    TRect GetBoundsRect() const { return bounds_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBoundsRect(const TRect& bounds);
    // Every move and resize ends here, those by alignment and anchors too.
    virtual void SetBounds(int left, int top, int width, int height);

    virtual TRect GetClientRect() const;
    int GetClientWidth() const { return GetClientRect().Right; }
    int GetClientHeight() const { return GetClientRect().Bottom; }
    virtual void SetClientWidth(int width);
    virtual void SetClientHeight(int height);
    TPoint ClientToScreen(TPoint point);
    TPoint ScreenToClient(TPoint point);

    // Of the controls aligned to one edge, the first to be given its parent lies outermost.
    TAlign GetAlign() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors GetAnchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);
    TSizeConstraints& GetConstraints() { return constraints_; }

    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible);
    void Hide() { SetVisible(false); }
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Text and Caption are two names of one property.
    virtual AnsiString GetText() const { return text_; }
    void SetText(std::string_view text);
    AnsiString GetCaption() const { return GetText(); }
    void SetCaption(std::string_view caption) { SetText(caption); }

    // Colour, font and ShowHint follow the parent's until they are set.
    TColor GetColor() const { return color_; }
    void SetColor(TColor color);
    bool GetParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);
    TFont& GetFont() { return font_; }
    const TFont& GetFont() const { return font_; }
    void SetFont(const TFont& font);
    bool GetParentFont() const { return parentFont_; }
    void SetParentFont(bool follow);
    bool GetShowHint() const;
    void SetShowHint(bool show);
    bool GetParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool follow) { parentShowHint_ = follow; }
    // A control with several hot spots, such as a tool bar, answers for the one under the point.
    virtual THintInfo HintAt(TPoint point);

    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TPopupMenu* GetPopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);

    virtual void Invalidate();
    // Paints at once what is invalid.
    virtual void Update();
    void Repaint();

    bool GetMouseCapture() const;
    void SetMouseCapture(bool capture);

    // Starts dragging this control while the left button is down; the control sees that button go up at once.
    // Unless `immediate`, nothing is dragged before the mouse has left the system's tolerance.
    void BeginDrag(bool immediate);

    // Hands a message straight to WindowProc.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // The normal handling of messages. Override it and pass on what you do not consume.
    virtual void WndProc(TMessage& message);
    // Calls WndProc until somebody replaces it.
    TWndMethod WindowProc;

    virtual void Click();

    AnsiString Hint;
    TCursor DragCursor = crDrag;
    TDragMode DragMode = dmManual;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;
    // (sender, new width, new height, whether to resize)
    TEvent<TObject*, int&, int&, bool&> OnCanResize;
    // (sender, minimum width, minimum height, maximum width, maximum height)
    TEvent<TObject*, int&, int&, int&, int&> OnConstrainedResize;
    // (sender, client point, handled)
    TEvent<TObject*, TPoint, bool&> OnContextPopup;
    TNotifyEvent OnStartDrag;
    // (sender, dragged control, x, y, state, accept)
    TEvent<TObject*, TControl*, int, int, TDragState, bool&> OnDragOver;
    // (sender, dragged control, x, y)
    TEvent<TObject*, TControl*, int, int> OnDragDrop;
    // (sender, the control that took the drop or null, x, y)
    TEvent<TObject*, TControl*, int, int> OnEndDrag;

protected:
    void SetParentComponent(TComponent* parent) override;

    // Where a message ends that WndProc leaves to the system.
    virtual void DefaultHandler(TMessage& /*message*/) {}

    // The mouse, in client coordinates. A system control has seen the message before these run.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void DblClick();

    // Offered to every usable control of the form when the focused one does not want Enter, Esc, Tab or an arrow.
    // True consumes the key.
    virtual bool DialogKey(WORD /*key*/, TShiftState /*shift*/) { return false; }
    // The same for a character that may be an accelerator (see IsAccelerator).
    virtual bool DialogChar(char /*key*/) { return false; }
    // Told to every control of the form when the focus moves within it.
    virtual void FocusChanged(TWinControl* /*focused*/) {}

    // Reactions to changes. Call the inherited one.
    virtual void Resize();
    virtual void BoundsChanged(const TRect& former);
    virtual void VisibleChanged();
    virtual void EnabledChanged();
    virtual void TextChanged();
    virtual void ColorChanged();
    virtual void FontChanged();

    TControlStyle ControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};

private:
    friend class TForm;
    friend class TWinControl;

    virtual TPoint ClientOrigin();
    virtual void ParentChanging();
    virtual void ParentChanged();
    void ResetWindowProc();
    void FollowParent();
    TSizeLimits SizeLimits();
    void TakeAnchors();
    void InvalidateInParent(const TRect& area);
    void ButtonPressed(TMessage& message, TMouseButton button, bool second);
    void ButtonReleased(TMessage& message, TMouseButton button);
    void MouseMoved(TMessage& message);
    bool ShowContextMenu(TPoint screenPoint);

    TWinControl* parent_ = nullptr;
    TWatched<TPopupMenu> popupMenu_;
    TRect bounds_;
    TSizeConstraints constraints_{*this};
    // Empty while the layout is on hold; taken when it resumes.
    std::optional<TAnchorBase> anchorBase_;
    TAnchors anchors_{akLeft, akTop};
    TAlign align_ = alNone;
    AnsiString text_;
    TFont font_;
    TColor color_ = clBtnFace;
    TCursor cursor_ = crDefault;
    bool visible_ = true;
    bool enabled_ = true;
    bool showHint_ = false;
    bool parentColor_ = true;
    bool parentFont_ = true;
    bool parentShowHint_ = true;
    bool takingParentFont_ = false;
    bool placedByParent_ = false;
    bool clickPending_ = false;
};

// Makes whoever holds the mouse give up what it is doing and let go.
void CancelMouseMode();
