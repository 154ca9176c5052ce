#include "toolkit/controls/SystemControl.h"

#include "toolkit/core/Publish.h"

TSystemControl::TSystemControl(TComponent* owner, const char* systemClass, TSize size)
    : TWinControl{owner}, systemClass_{systemClass}
{
    static constexpr INITCOMMONCONTROLSEX kClasses{sizeof kClasses, ICC_WIN95_CLASSES};
    [[maybe_unused]] static const BOOL registered = InitCommonControlsEx(&kClasses);
    SetBounds(0, 0, size.Width, size.Height);
}

void TSystemControl::CreateParams(TCreateParams& params) const
{
    TWinControl::CreateParams(params);
    params.SystemClass = systemClass_;
}

PUBLISH(TFieldControl, TSystemControl, PROPERTY(BorderStyle))

TFieldControl::TFieldControl(TComponent* owner, const char* systemClass, TSize size)
    : TSystemControl{owner, systemClass, size}
{
    SetColor(clWindow);
    SetTabStop(true);
}

void TFieldControl::CreateParams(TCreateParams& params) const
{
    TSystemControl::CreateParams(params);
    if (borderStyle_ != bsNone)
        AddBorder(params);
}
