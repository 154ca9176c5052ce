#include "toolkit/controls/Control.h"

#include "toolkit/controls/ControlCanvas.h"
#include "toolkit/controls/Form.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

template <int TSizeLimits::*Limit>
constexpr TProperty LimitProperty(std::string_view name)
{
    return Publishing::Property<TSizeConstraints>(
        name, [](TSizeConstraints& self) { return self.GetLimits().*Limit; },
        [](TSizeConstraints& self, int value) {
            TSizeLimits limits = self.GetLimits();
            limits.*Limit = value;
            self.SetLimits(limits);
        });
}

} // namespace

PUBLISH(TSizeConstraints, TPersistent, LimitProperty<&TSizeLimits::MinWidth>("MinWidth"),
        LimitProperty<&TSizeLimits::MinHeight>("MinHeight"), LimitProperty<&TSizeLimits::MaxWidth>("MaxWidth"),
        LimitProperty<&TSizeLimits::MaxHeight>("MaxHeight"))

PUBLISH(TControl, TComponent, SETTER(Bounds, SetBounds), PROPERTY(Left), PROPERTY(Top), PROPERTY(Width),
        PROPERTY(Height), PROPERTY(Align), PROPERTY(Anchors), PROPERTY(Constraints), PROPERTY(Visible),
        PROPERTY(Enabled), PROPERTY(Caption), PROPERTY(Text).NotStored(), PROPERTY(Color), PROPERTY(ParentColor),
        PROPERTY(Font), PROPERTY(ParentFont), FIELD(Hint), PROPERTY(ShowHint), PROPERTY(ParentShowHint),
        PROPERTY(Cursor), FIELD(DragCursor), FIELD(DragMode), PROPERTY(PopupMenu), FIELD(OnClick), FIELD(OnDblClick),
        FIELD(OnMouseDown), FIELD(OnMouseMove), FIELD(OnMouseUp), FIELD(OnResize), FIELD(OnCanResize),
        FIELD(OnConstrainedResize), FIELD(OnContextPopup), FIELD(OnStartDrag), FIELD(OnDragOver), FIELD(OnDragDrop),
        FIELD(OnEndDrag))

void TSizeConstraints::SetLimits(const TSizeLimits& limits)
{
    limits_ = limits;
    control_.SetBoundsRect(control_.GetBoundsRect());
}

TControl::TControl(TComponent* owner) : TComponent{owner}
{
    ResetWindowProc();
    font_.OnChange = [this](TObject*) {
        parentFont_ = parentFont_ && takingParentFont_;
        FontChanged();
    };
}

TControl::~TControl()
{
    if (parent_ != nullptr) {
        InvalidateInParent(bounds_);
        parent_->RemoveControl(*this);
    }
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    for (const TControl* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this)
            throw Exception{"Элемент управления нельзя поместить внутрь него самого"};
    }
    if (parent_ != nullptr) {
        ParentChanging();
        parent_->RemoveControl(*this);
    }
    if (parent == nullptr)
        return;
    parent_ = parent;
    parent->controls_.push_back(this);
    FollowParent();
    TakeAnchors();
    if (align_ != alNone)
        parent->Realign();
    ParentChanged();
}

void TControl::SetParentComponent(TComponent* parent)
{
    auto* windowed = dynamic_cast<TWinControl*>(parent);
    if (windowed == nullptr)
        throw Exception{Format("%s не может содержать элементов управления", parent->ClassName())};
    SetParent(windowed);
}

void TControl::ParentChanging()
{
    InvalidateInParent(bounds_);
}

void TControl::ParentChanged()
{
    InvalidateInParent(bounds_);
}

TForm* TControl::GetParentForm()
{
    TControl* top = this;
    while (top->parent_ != nullptr)
        top = top->parent_;
    return dynamic_cast<TForm*>(top);
}

void TControl::SetLeft(int left)
{
    SetBounds(left, GetTop(), GetWidth(), GetHeight());
}

void TControl::SetTop(int top)
{
    SetBounds(GetLeft(), top, GetWidth(), GetHeight());
}

void TControl::SetWidth(int width)
{
    SetBounds(GetLeft(), GetTop(), width, GetHeight());
}

void TControl::SetHeight(int height)
{
    SetBounds(GetLeft(), GetTop(), GetWidth(), height);
}

void TControl::SetBoundsRect(const TRect& bounds)
{
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const bool byParent = std::exchange(placedByParent_, false);
    const TWatched self{this};
    TSize size{width, height};
    bool resize = true;
    if (size != bounds_.Size())
        OnCanResize(this, size.Width, size.Height, resize);
    if (!self)
        return;
    size = SizeLimits().Apply(resize ? size : bounds_.Size());
    if (!self)
        return;

    const TRect former = std::exchange(bounds_, TRect::FromBounds(left, top, size.Width, size.Height));
    if (bounds_ == former)
        return;
    if (!byParent)
        TakeAnchors();
    BoundsChanged(former);
    if (self && size != former.Size())
        Resize();
    if (self && !byParent && align_ != alNone && parent_ != nullptr)
        parent_->Realign();
}

TSizeLimits TControl::SizeLimits()
{
    TSizeLimits limits = constraints_.GetLimits();
    OnConstrainedResize(this, limits.MinWidth, limits.MinHeight, limits.MaxWidth, limits.MaxHeight);
    return limits;
}

void TControl::BoundsChanged(const TRect& former)
{
    InvalidateInParent(former);
    InvalidateInParent(bounds_);
}

void TControl::Resize()
{
    if (!IsLoading())
        OnResize(this);
}

TRect TControl::GetClientRect() const
{
    return {0, 0, GetWidth(), GetHeight()};
}

void TControl::SetClientWidth(int width)
{
    SetWidth(GetWidth() - GetClientWidth() + width);
}

void TControl::SetClientHeight(int height)
{
    SetHeight(GetHeight() - GetClientHeight() + height);
}

TPoint TControl::ClientOrigin()
{
    return (parent_ != nullptr ? parent_->ClientOrigin() : TPoint{}) + bounds_.TopLeft();
}

TPoint TControl::ClientToScreen(TPoint point)
{
    return point + ClientOrigin();
}

TPoint TControl::ScreenToClient(TPoint point)
{
    return point - ClientOrigin();
}

void TControl::SetAlign(TAlign align)
{
    if (std::exchange(align_, align) == align)
        return;
    TakeAnchors();
    if (parent_ != nullptr)
        parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    anchors_ = anchors;
    TakeAnchors();
}

void TControl::TakeAnchors()
{
    anchorBase_.reset();
    if (parent_ != nullptr && !parent_->LayoutOnHold())
        anchorBase_ = {bounds_, parent_->GetClientRect().Size()};
}

void TControl::SetVisible(bool visible)
{
    if (std::exchange(visible_, visible) == visible)
        return;
    // The others make room before the control appears.
    const TWatched self{this};
    if (align_ != alNone && parent_ != nullptr)
        parent_->Realign();
    if (self)
        VisibleChanged();
}

void TControl::VisibleChanged()
{
    InvalidateInParent(bounds_);
}

void TControl::SetEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        EnabledChanged();
}

void TControl::EnabledChanged()
{
    Invalidate();
}

void TControl::SetText(std::string_view text)
{
    if (text == GetText())
        return;
    text_ = text;
    TextChanged();
}

void TControl::TextChanged()
{
    Invalidate();
}

void TControl::SetColor(TColor color)
{
    parentColor_ = false;
    if (std::exchange(color_, color) != color)
        ColorChanged();
}

void TControl::SetParentColor(bool follow)
{
    parentColor_ = follow;
    FollowParent();
}

void TControl::ColorChanged()
{
    Invalidate();
}

void TControl::SetFont(const TFont& font)
{
    parentFont_ = false;
    font_.Assign(font);
}

void TControl::SetParentFont(bool follow)
{
    parentFont_ = follow;
    FollowParent();
}

void TControl::FontChanged()
{
    Invalidate();
}

void TControl::FollowParent()
{
    if (parent_ == nullptr)
        return;
    if (parentColor_ && std::exchange(color_, parent_->color_) != parent_->color_)
        ColorChanged();
    if (parentFont_) {
        const ValueGuard taking{takingParentFont_, true};
        font_.Assign(parent_->font_);
    }
}

bool TControl::GetShowHint() const
{
    return parentShowHint_ && parent_ != nullptr ? parent_->GetShowHint() : showHint_;
}

void TControl::SetShowHint(bool show)
{
    showHint_ = show;
    parentShowHint_ = false;
}

THintInfo TControl::HintAt(TPoint /*point*/)
{
    return {Hint, GetClientRect()};
}

void TControl::SetCursor(TCursor cursor)
{
    if (std::exchange(cursor_, cursor) != cursor && parent_ != nullptr && parent_->IsShowing())
        Screen().RefreshCursor();
}

TPopupMenu* TControl::GetPopupMenu() const
{
    return popupMenu_.get();
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    popupMenu_ = menu;
}

void TControl::Invalidate()
{
    if (visible_)
        InvalidateInParent(bounds_);
}

void TControl::InvalidateInParent(const TRect& area)
{
    if (parent_ == nullptr || !parent_->HandleAllocated())
        return;
    // A canvas that draws straight on the parent knows the place and the visibility that its control had.
    TControlCanvas::ReturnBorrowed(parent_->WindowHandle());
    const RECT native = ToWin32(area);
    InvalidateRect(parent_->WindowHandle(), &native, FALSE);
}

void TControl::Update()
{
    if (parent_ != nullptr)
        parent_->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::ResetWindowProc()
{
    WindowProc = [this](TMessage& message) { WndProc(message); };
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message{msg, wParam, lParam};
    // The copy outlives a procedure that replaces itself or destroys the control.
    TWndMethod{WindowProc}(message);
    return message.Result;
}
