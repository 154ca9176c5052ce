// Push buttons, and what they share with check boxes and radio buttons.
#pragma once

#include "toolkit/controls/ModalResult.h"
#include "toolkit/controls/SystemControl.h"

// The mouse, the space bar and the caption's accelerator all end in Click.
class TButtonControl : public TSystemControl
{
protected:
    TButtonControl(TComponent* owner, TSize size);

    void ReflectedCommand(WORD code, WORD id) override;
    bool DialogChar(char key) override;
};

class TButton : public TButtonControl
{
    PUBLISHED

public:
    explicit TButton(TComponent* owner);

    // Enter presses the button that has the focus, or else the default one.
    bool GetDefault() const { return default_; }
    void SetDefault(bool isDefault);

    // Gives the form its ModalResult, if there is one, before OnClick: the handler may take it back.
    void Click() override;

    // Esc presses it.
    bool Cancel = false;
    TModalResult ModalResult = mrNone;

protected:
    void CreateParams(TCreateParams& params) const override;
    bool DialogKey(WORD key, TShiftState shift) override;
    void FocusChanged(TWinControl* focused) override;

private:
    DWORD ButtonStyle() const { return takesEnter_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }

    bool default_ = false;
    bool takesEnter_ = false;
};
