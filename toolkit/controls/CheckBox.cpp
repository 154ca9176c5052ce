#include "toolkit/controls/CheckBox.h"

#include "toolkit/core/Publish.h"

PUBLISH(TCheckBox, TButtonControl, PROPERTY(Checked))

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl{owner, {97, 17}} {}

void TCheckBox::SetChecked(bool checked)
{
    checked_ = checked;
    Tell(BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED);
}

void TCheckBox::Click()
{
    SetChecked(!checked_);
    TButtonControl::Click();
}

void TCheckBox::CreateParams(TCreateParams& params) const
{
    TButtonControl::CreateParams(params);
    params.Style |= BS_CHECKBOX;
}

void TCheckBox::CreateWnd()
{
    TButtonControl::CreateWnd();
    SetChecked(checked_);
}
