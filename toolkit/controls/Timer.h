// A timer that ticks through the message loop, so also inside modal runs, menus and message boxes.
#pragma once

#include "toolkit/controls/UtilityWindow.h"
#include "toolkit/core/Component.h"

#include <optional>

class TTimer : public TComponent
{
    PUBLISHED

public:
    using TComponent::TComponent;

    // Off at first. A change of either starts the period anew; an interval of 0 never ticks.
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned GetInterval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    TNotifyEvent OnTimer;

private:
    void Restart();
    bool HandleMessage(const TMessage& message);

    std::optional<TUtilityWindow> window_;
    unsigned interval_ = 1000;
    bool enabled_ = false;
};
