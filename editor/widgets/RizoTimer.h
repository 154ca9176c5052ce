// A timer that is on from the start, and ticks as soon as it has a handler to call.
#pragma once

#include "toolkit/controls/Timer.h"

class TRizoTimer : public TComponent
{
    PUBLISHED

public:
    explicit TRizoTimer(TComponent* owner);

    // A change of any of the three starts the period anew.
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // In milliseconds; 0 never ticks.
    unsigned GetInterval() const { return timer_.GetInterval(); }
    void SetInterval(unsigned interval) { timer_.SetInterval(interval); }
    void SetOnTimer(TNotifyEvent handler);

protected:
    virtual void Timer() { onTimer_(this); }
    void Loaded() override;

private:
    void UpdateTimer();

    TTimer timer_{nullptr};
    TNotifyEvent onTimer_;
    bool enabled_ = true;
};
