#include "toolkit/controls/ProgressBar.h"

#include "toolkit/core/Publish.h"

PUBLISH(TProgressBar, TSystemControl, PROPERTY(Position))

void TProgressBar::SetPosition(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (std::exchange(position_, percent) != percent)
        Tell(PBM_SETPOS, position_);
}

void TProgressBar::CreateWnd()
{
    TSystemControl::CreateWnd();
    Tell(PBM_SETPOS, position_);
}
