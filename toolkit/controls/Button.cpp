#include "toolkit/controls/Button.h"

#include "toolkit/controls/Form.h"
#include "toolkit/core/Publish.h"

TButtonControl::TButtonControl(TComponent* owner, TSize size) : TSystemControl{owner, WC_BUTTONA, size}
{
    SetTabStop(true);
}

void TButtonControl::ReflectedCommand(WORD code, WORD /*id*/)
{
    if (code == BN_CLICKED)
        Click();
}

bool TButtonControl::DialogChar(char key)
{
    if (!CanFocus() || !IsAccelerator(key, GetCaption()))
        return false;
    const TWatched<TButtonControl> self{this};
    SetFocus();
    if (self)
        Click();
    return true;
}

PUBLISH(TButton, TButtonControl, PROPERTY(Default), FIELD(Cancel), FIELD(ModalResult))

TButton::TButton(TComponent* owner) : TButtonControl{owner, {75, 25}} {}

void TButton::SetDefault(bool isDefault)
{
    default_ = isDefault;
    const TForm* form = GetParentForm();
    FocusChanged(form != nullptr ? form->GetActiveControl() : nullptr);
}

void TButton::Click()
{
    if (TForm* form = GetParentForm(); form != nullptr && ModalResult != mrNone)
        form->SetModalResult(ModalResult);
    TButtonControl::Click();
}

void TButton::CreateParams(TCreateParams& params) const
{
    TButtonControl::CreateParams(params);
    params.Style |= ButtonStyle();
}

bool TButton::DialogKey(WORD key, TShiftState shift)
{
    const bool mine = (key == VK_RETURN && takesEnter_) || (key == VK_ESCAPE && Cancel);
    if (!mine || !shift.IsEmpty() || !CanFocus())
        return false;
    Click();
    return true;
}

void TButton::FocusChanged(TWinControl* focused)
{
    const bool takesEnter = dynamic_cast<TButton*>(focused) != nullptr ? focused == this : default_;
    if (std::exchange(takesEnter_, takesEnter) != takesEnter)
        Tell(BM_SETSTYLE, ButtonStyle(), TRUE);
}
