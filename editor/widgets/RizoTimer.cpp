#include "editor/widgets/RizoTimer.h"

#include "toolkit/core/Publish.h"

PUBLISH(TRizoTimer, TComponent, PROPERTY(Enabled).Default(true), PROPERTY(Interval).Default(1000u),
        Field<Self, &Self::onTimer_>("OnTimer"))

TRizoTimer::TRizoTimer(TComponent* owner) : TComponent{owner}
{
    timer_.OnTimer = [this](TObject*) { Timer(); };
}

void TRizoTimer::SetEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        UpdateTimer();
}

void TRizoTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    UpdateTimer();
}

// A form's reader sets the handler without the setter.
void TRizoTimer::Loaded()
{
    TComponent::Loaded();
    UpdateTimer();
}

void TRizoTimer::UpdateTimer()
{
    timer_.SetEnabled(false);
    timer_.SetEnabled(enabled_ && onTimer_);
}
