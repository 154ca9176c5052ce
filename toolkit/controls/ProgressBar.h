// Shows how far something has come, in percent.
#pragma once

#include "toolkit/controls/SystemControl.h"

class TProgressBar : public TSystemControl
{
    PUBLISHED

public:
    explicit TProgressBar(TComponent* owner) : TSystemControl{owner, PROGRESS_CLASSA, {150, 17}} {}

    // Kept within 0 and 100.
    int GetPosition() const { return position_; }
    void SetPosition(int percent);

protected:
    void CreateWnd() override;

private:
    int position_ = 0;
};
