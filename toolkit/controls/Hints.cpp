#include "toolkit/controls/Hints.h"

#include "toolkit/controls/Screen.h"
#include "toolkit/controls/Timer.h"

namespace {

constexpr TSize kTextMargin{3, 1};
constexpr int kBorderWidth = 1;
constexpr UINT kTextFlags = DT_LEFT | DT_NOPREFIX;
// The hint that is due, or is showing, or has been shown and must not come again while the mouse stays.
class THintTracker : NonCopyable
{
public:
    THintTracker()
    {
        timer_.OnTimer = [this](TObject*) { window_.GetVisible() ? Suppress() : Show(); };
    }

    void Track(TControl* control, THintInfo hint)
    {
        if (control == control_.get() && hint == hint_)
            return;
        const bool wasShowing = window_.GetVisible();
        Suppress();
        control_ = control;
        hint_ = std::move(hint);
        if (hint_.Text.empty())
            return;
        if (wasShowing)
            Show();
        else
            Wait(kHintPause);
    }

    void Suppress()
    {
        timer_.SetEnabled(false);
        window_.Hide();
    }

private:
    void Wait(unsigned milliseconds)
    {
        timer_.SetInterval(milliseconds);
        timer_.SetEnabled(true);
    }

    void Show()
    {
        if (!control_ || GetActiveWindow() == nullptr)
            return Suppress();
        const TPoint mouse = Screen().GetMousePosition();
        const TSize size = window_.MeasureHint(hint_.Text);
        window_.ActivateHint(TRect::FromBounds(mouse.X, mouse.Y + kHintDropBelowCursor, size.Width, size.Height),
                             hint_.Text);
        Wait(kHintHidePause);
    }

    THintWindow window_{nullptr};
    TTimer timer_{nullptr};
    TWatched<TControl> control_;
    THintInfo hint_;
};

THintTracker& Tracker()
{
    static auto& tracker = *new THintTracker;
    return tracker;
}

} // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl{owner}
{
    Hide();
    SetColor(clInfoBk);
    GetFont().SetColor(clInfoText);
}

void THintWindow::ActivateHint(const TRect& rect, std::string_view text)
{
    SetCaption(text);
    SetBoundsRect(MovedInto(rect, Screen().WorkAreaAround(rect)));
    SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetVisible(true);
    Repaint();
}

TSize THintWindow::MeasureHint(std::string_view text)
{
    GetCanvas().Font.Assign(GetFont());
    const TRect bounds = GetCanvas().FormatText({}, text, kTextFlags | DT_CALCRECT);
    return bounds.Inflated(kTextMargin.Width + kBorderWidth, kTextMargin.Height + kBorderWidth).Size();
}

void THintWindow::WndProc(TMessage& message)
{
    if (message.Msg == WM_NCHITTEST)
        message.Result = HTTRANSPARENT;
    else
        TCustomControl::WndProc(message);
}

void THintWindow::CreateParams(TCreateParams& params) const
{
    TCustomControl::CreateParams(params);
    params.ClassStyle |= CS_SAVEBITS;
    params.Style |= WS_BORDER;
    params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
}

void THintWindow::Paint()
{
    GetCanvas().FormatText(GetClientRect().Inflated(-kTextMargin.Width, -kTextMargin.Height), GetCaption(), kTextFlags);
}

void TrackHint(TControl& control, TPoint point)
{
    Tracker().Track(&control, control.GetShowHint() ? control.HintAt(point) : THintInfo{});
}

void SuppressHint()
{
    Tracker().Suppress();
}

void CancelHint()
{
    Tracker().Track(nullptr, {});
}
