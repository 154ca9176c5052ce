// A check box. OnClick tells of the user's changes, not of SetChecked.
#pragma once

#include "toolkit/controls/Button.h"

class TCheckBox : public TButtonControl
{
    PUBLISHED

public:
    explicit TCheckBox(TComponent* owner);

    bool GetChecked() const { return checked_; }
    void SetChecked(bool checked);

    // Toggles the check, then fires OnClick.
    void Click() override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;

private:
    bool checked_ = false;
};
