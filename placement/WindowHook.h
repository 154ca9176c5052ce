// Lets its owner watch and answer the messages of a windowed control, whatever its class. Of several hooks on one
// control the last to be activated is asked first. A handler may destroy the hook or the control.
#pragma once

#include "toolkit/controls/Message.h"
#include "toolkit/core/Component.h"

class TControlHook;
class TWinControl;

// (sender, message, handled). Setting `handled` keeps the message from the other hooks and, before it is delivered,
// from the control; WM_DESTROY reaches the control in any case.
using THookMessageEvent = TEvent<TObject*, TMessage&, bool&>;

class TWindowHook : public TComponent
{
    PUBLISHED

public:
    using TComponent::TComponent;
    ~TWindowHook() override;

    bool GetActive() const { return active_; }
    void SetActive(bool active);
    TWinControl* GetWinControl() const { return control_; }
    void SetWinControl(TWinControl* control);

    void Notification(TComponent* component, TOperation operation) override;

    THookMessageEvent BeforeMessage;
    THookMessageEvent AfterMessage;

protected:
    void Loaded() override;

private:
    friend class TControlHook;

    // A form can't be named from within its own stream, so "the form that owns me" is a property of its own.
    bool GetIsForm() const;
    void SetIsForm(bool isForm);
    static bool WatchesOtherThanForm(const TPersistent& hook);

    void Attach();
    void Detach();

    TWinControl* control_ = nullptr;
    TControlHook* controlHook_ = nullptr;
    bool active_ = true;
};
