#include "placement/WindowHook.h"

#include "placement/ControlHook.h"
#include "toolkit/controls/Form.h"
#include "toolkit/core/Publish.h"

PUBLISH(TWindowHook, TComponent, PROPERTY(Active).Default(true), PROPERTY(WinControl).StoredIf(WatchesOtherThanForm),
        PROPERTY(IsForm), FIELD(BeforeMessage), FIELD(AfterMessage))

TWindowHook::~TWindowHook()
{
    Detach();
}

void TWindowHook::SetActive(bool active)
{
    active_ = active;
    active ? Attach() : Detach();
}

void TWindowHook::SetWinControl(TWinControl* control)
{
    if (control == control_)
        return;
    Detach();
    control_ = control;
    if (control != nullptr)
        control->FreeNotification(this);
    Attach();
}

void TWindowHook::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && (component == control_ || component == GetOwner()))
        SetWinControl(nullptr);
}

void TWindowHook::Loaded()
{
    TComponent::Loaded();
    Attach();
}

bool TWindowHook::GetIsForm() const
{
    return control_ != nullptr && control_ == dynamic_cast<TForm*>(GetOwner());
}

void TWindowHook::SetIsForm(bool isForm)
{
    if (auto* form = dynamic_cast<TForm*>(GetOwner()); isForm && form != nullptr)
        SetWinControl(form);
}

bool TWindowHook::WatchesOtherThanForm(const TPersistent& hook)
{
    const TWinControl* control = static_cast<const TWindowHook&>(hook).control_;
    return control != nullptr && dynamic_cast<const TForm*>(control) == nullptr;
}

void TWindowHook::Attach()
{
    // Hooking makes the control's window, for which it is too early while the form is being read.
    if (active_ && control_ != nullptr && !control_->IsDestroying() && !IsLoading())
        GetHookList().GetHook(*control_).Add(*this);
}

void TWindowHook::Detach()
{
    if (controlHook_ != nullptr)
        controlHook_->Remove(*this);
}
