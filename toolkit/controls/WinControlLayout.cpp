// The bounds of a control's window, and the placing of its children.
#include "toolkit/controls/WinControl.h"
#include "toolkit/system/Win32Geometry.h"

#include <vector>

namespace {

// A child that sizes itself when it is placed, such as a tool bar, makes its parent go round again.
constexpr int kMaxLayoutPasses = 4;

// Laying out a form that has no window yet asks for its frame again and again, and the system is slow to answer. A
// program has a handful of kinds of frame. Once a window exists its own client area is used instead.
TSize FrameOf(DWORD style, DWORD exStyle, bool menuBar)
{
    struct TKnownFrame
    {
        DWORD Style;
        DWORD ExStyle;
        bool MenuBar;
        TSize Size;
    };
    static std::vector<TKnownFrame> known;
    for (const TKnownFrame& frame : known) {
        if (frame.Style == style && frame.ExStyle == exStyle && frame.MenuBar == menuBar)
            return frame.Size;
    }
    RECT frame{};
    AdjustWindowRectEx(&frame, style, menuBar, exStyle);
    known.push_back({style, exStyle, menuBar, FromWin32(frame).Size()});
    return known.back().Size;
}

} // namespace

TRect TWinControl::GetClientRect() const
{
    if (RECT client; handle_ != nullptr && !IsIconic(handle_) && ::GetClientRect(handle_, &client))
        return FromWin32(client);
    const TSize frame = FrameSize();
    return {0, 0, std::max(GetWidth() - frame.Width, 0), std::max(GetHeight() - frame.Height, 0)};
}

TSize TWinControl::FrameSize() const
{
    TCreateParams params;
    CreateParams(params);
    return FrameOf(params.Style, params.ExStyle, HasMenuBar());
}

TPoint TWinControl::ClientOrigin()
{
    POINT origin{};
    ::ClientToScreen(GetHandle(), &origin);
    return FromWin32(origin);
}

TRect TWinControl::WindowBounds() const
{
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    if (!IsTopLevel())
        MapWindowPoints(HWND_DESKTOP, ::GetParent(handle_), reinterpret_cast<POINT*>(&bounds), 2);
    return FromWin32(bounds);
}

// The user, the system or a system control itself has had the last word on the window's bounds.
void TWinControl::AdoptWindowBounds()
{
    if (handle_ == nullptr || IsIconic(handle_))
        return;
    if (const TRect actual = WindowBounds(); actual != bounds_)
        SetBoundsRect(actual);
}

void TWinControl::BoundsChanged(const TRect& /*former*/)
{
    if (handle_ != nullptr && WindowBounds() != bounds_)
        MoveWindowTo(bounds_);
}

void TWinControl::MoveWindowTo(const TRect& bounds)
{
    SetWindowPos(handle_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::Resize()
{
    const TWatched self{this};
    // What is drawn along the edges or in the middle has moved. It comes from a buffer, so this doesn't flicker.
    if (paintsItself_ && !ControlStyle.Contains(csOpaque))
        Invalidate();
    Realign();
    if (self)
        TControl::Resize();
}

bool TWinControl::LayoutOnHold() const
{
    return layoutHolds_ > 0 || (parent_ != nullptr && parent_->LayoutOnHold());
}

void TWinControl::WithLayoutOnHold(const std::function<void()>& work)
{
    {
        const CounterGuard hold{layoutHolds_};
        work();
    }
    RealignAll();
}

// From the outside in, so that each control's anchors refer to the size that alignment gives its parent.
void TWinControl::RealignAll()
{
    const auto children = Snapshot();
    Realign();
    for (const auto& child : children) {
        if (auto* windowed = dynamic_cast<TWinControl*>(child.get()))
            windowed->RealignAll();
    }
}

void TWinControl::Realign()
{
    if (controls_.empty() || IsDestroying() || LayoutOnHold())
        return;
    alignAgain_ = true;
    if (std::exchange(aligning_, true))
        return;
    const TWatched self{this};
    const ScopeExit done{[&] {
        if (self)
            aligning_ = false;
    }};
    for (int pass = 0; pass < kMaxLayoutPasses && self && std::exchange(alignAgain_, false); ++pass)
        PlaceChildren();
}

void TWinControl::PlaceChildren()
{
    const auto children = Snapshot();
    const TRect client = GetClientRect();
    TRect rest = client;
    AdjustClientRect(rest);
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (const auto& child : children) {
            // A hidden one, such as a page of a notebook, takes no room but keeps up with its parent.
            TRect unused = rest;
            if (child && child->align_ == align)
                PlaceChild(*child, TakeAlignedBounds(child->visible_ ? rest : unused, align, child->bounds_.Size()));
        }
    }
    for (const auto& child : children) {
        if (!child || child->align_ != alNone)
            continue;
        if (child->anchorBase_)
            PlaceChild(*child, AnchoredBounds(*child->anchorBase_, child->anchors_, client.Size()));
        else
            child->TakeAnchors();
    }
}

void TWinControl::PlaceChild(TControl& child, const TRect& bounds)
{
    if (bounds == child.bounds_)
        return;
    child.placedByParent_ = true;
    child.SetBoundsRect(bounds);
}
