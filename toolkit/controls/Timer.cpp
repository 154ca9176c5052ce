#include "toolkit/controls/Timer.h"

#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"

namespace {

constexpr UINT_PTR kTimerId = 1;

} // namespace

PUBLISH(TTimer, TComponent, PROPERTY(Interval), PROPERTY(Enabled), FIELD(OnTimer))

void TTimer::SetEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        Restart();
}

void TTimer::SetInterval(unsigned milliseconds)
{
    if (std::exchange(interval_, milliseconds) != milliseconds)
        Restart();
}

void TTimer::Restart()
{
    if (window_)
        KillTimer(window_->GetHandle(), kTimerId);
    if (!enabled_ || interval_ == 0)
        return;
    if (!window_)
        window_.emplace([this](TMessage& message) { return HandleMessage(message); });
    if (SetTimer(window_->GetHandle(), kTimerId, interval_, nullptr) == 0)
        throw Exception{"Not enough timers available"};
}

bool TTimer::HandleMessage(const TMessage& message)
{
    if (message.Msg != WM_TIMER)
        return false;
    // A tick that was already queued when the timer stopped is dropped.
    if (enabled_ && !IsDestroying())
        OnTimer(this);
    return true;
}
