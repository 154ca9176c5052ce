#include "editor/widgets/Hint.h"

#include "toolkit/controls/Screen.h"
#include "toolkit/core/Publish.h"

namespace {

// What a window needs beyond its text, and what a hint adds to the width.
constexpr int kFrameRoom = 4;
constexpr int kSideRoom = 8;
constexpr int kTextIndent = 2;
constexpr int kDefaultInterval = 50;

} // namespace

void TRizoHintWindow::ActivateHint(const TRect& rect, std::string_view text)
{
    const ValueGuard activating{activating_, true};
    THintWindow::ActivateHint({rect.Left, rect.Top, rect.Right, rect.Bottom + kFrameRoom}, text);
}

TSize TRizoHintWindow::CalcSize(std::string_view text) const
{
    // Not the window's own painter, whose lines may be on the screen.
    TRizoRtfPainter painter;
    return ReadLines(painter, text);
}

TSize TRizoHintWindow::ReadLines(TRizoRtfPainter& painter, std::string_view text) const
{
    painter.DestroyItems();
    painter.AssignFont(GetFont());
    TSize size;
    for (const std::string_view piece : SplitLines(text)) {
        const TRizoRtfLine& line = painter.AddRtfString(piece);
        size = {std::max(size.Width, line.Width), size.Height + line.Height};
    }
    return size;
}

void TRizoHintWindow::TextChanged()
{
    THintWindow::TextChanged();
    const TSize size = ReadLines(painter_, GetCaption());
    if (!activating_ && HandleAllocated())
        SetBounds(GetLeft(), GetTop(), size.Width + kFrameRoom, size.Height + kFrameRoom);
    Invalidate();
}

void TRizoHintWindow::FontChanged()
{
    THintWindow::FontChanged();
    ReadLines(painter_, GetCaption());
}

void TRizoHintWindow::WndProc(TMessage& message)
{
    if (message.Msg == WM_NCPAINT)
        PaintFrame();
    else
        THintWindow::WndProc(message);
}

void TRizoHintWindow::Paint()
{
    GetCanvas().Font.SetColor(clInfoText);
    TRect rect = GetClientRect().Moved(kTextIndent, 0);
    for (const TRizoRtfLine& line : painter_.GetLines()) {
        TRizoRtfPainter::PaintToCanvas(GetCanvas(), rect, line, false, false);
        rect.Top += line.Height;
    }
    PaintFrame();
}

void TRizoHintWindow::PaintFrame()
{
    const HDC dc = GetWindowDC(WindowHandle());
    const ScopeExit release{[&] { ReleaseDC(WindowHandle(), dc); }};
    RECT frame{0, 0, GetWidth(), GetHeight()};
    DrawEdge(dc, &frame, BDR_RAISEDOUTER, BF_RECT);
}

PUBLISH(TRizoHint, TComponent, FIELD(AutoHide).Default(true), PROPERTY(Interval).Default(kDefaultInterval),
        FIELD(Immediate).Default(true), PROPERTY(Caption), PROPERTY(Visible).Default(false), FIELD(OnVisibleChanged))

TRizoHint::TRizoHint(TComponent* owner) : TComponent{owner}
{
    timer_.SetEnabled(false);
    timer_.SetInterval(kDefaultInterval);
    timer_.SetOnTimer({this, &TRizoHint::DoTimer});
}

void TRizoHint::ActivateHint(std::string_view caption)
{
    Activate(Screen().GetMousePosition(), caption, kHintDropBelowCursor);
}

void TRizoHint::Activate(TPoint point, std::string_view caption, int drop)
{
    if (caption.empty())
        return CancelHint();
    const TSize size = GetSize(caption);
    hintRect_ = TRect::FromBounds(point.X, point.Y, size.Width, size.Height);
    drop_ = drop;
    caption_ = AnsiString{caption};
    state_ = TState::Waiting;
    timer_.SetEnabled(true);
    if (Immediate)
        DoTimer(this);
}

void TRizoHint::CancelHint()
{
    timer_.SetEnabled(false);
    HideHintWindow();
}

TSize TRizoHint::GetSize(std::string_view caption) const
{
    const TSize text = window_.CalcSize(caption);
    return {text.Width + kSideRoom, text.Height};
}

void TRizoHint::SetVisible(bool visible)
{
    if (visible != GetVisible())
        visible ? ActivateHint(caption_) : CancelHint();
}

void TRizoHint::SetCaption(std::string_view caption)
{
    caption_ = AnsiString{caption};
    if (GetVisible()) {
        window_.SetCaption(caption_);
        window_.Update();
    }
}

bool TRizoHint::IsHintInRect(const TRect& rect, TPoint point) const
{
    return !testsRect_ || TRect{rect.Left, rect.Top - rect.Height(), rect.Right, rect.Bottom}.Contains(point);
}

void TRizoHint::DoTimer(TObject* /*sender*/)
{
    const std::int64_t elapsed = std::int64_t{GetInterval()} * ticks_++;
    const bool inside = IsHintInRect(hintRect_, Screen().GetMousePosition());
    switch (state_) {
    case TState::Waiting:
        if (AutoHide && !inside)
            state_ = TState::Hiding;
        else if (Immediate || elapsed >= (GetVisible() ? kHintShortPause : kHintPause))
            PaintHintWindow();
        break;
    case TState::Shown:
        if (AutoHide && (!inside || elapsed > kHintHidePause))
            HideHintWindow();
        break;
    // Only a new activation leads out of this state, so there is nothing more to wait for.
    case TState::Hiding: CancelHint(); break;
    }
}

// This and the next end with the event, whose handler may do anything to the hint.
void TRizoHint::PaintHintWindow()
{
    state_ = TState::Shown;
    ticks_ = 0;
    const bool wasVisible = GetVisible();
    window_.ActivateHint(hintRect_.Moved(0, drop_), caption_);
    if (!wasVisible)
        VisibleChanged();
}

void TRizoHint::HideHintWindow()
{
    state_ = TState::Hiding;
    ticks_ = 0;
    if (GetVisible()) {
        window_.Hide();
        VisibleChanged();
    }
}
