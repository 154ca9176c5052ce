#include "toolkit/controls/UpDown.h"

#include "toolkit/core/Publish.h"

PUBLISH(TUpDown, TSystemControl, PROPERTY(Associate), FIELD(Min), FIELD(Max))

void TUpDown::SetAssociate(TEdit* edit)
{
    associate_ = edit;
    RecreateWnd();
}

void TUpDown::CreateParams(TCreateParams& params) const
{
    TSystemControl::CreateParams(params);
    params.Style |= UDS_ARROWKEYS;
}

// The system's own position stays at 0, from where it can report a step either way.
void TUpDown::CreateWnd()
{
    TSystemControl::CreateWnd();
    Tell(UDM_SETRANGE, 0, MAKELPARAM(UD_MAXVAL, UD_MINVAL));
    if (associate_)
        Tell(UDM_SETBUDDY, reinterpret_cast<WPARAM>(associate_->GetHandle()));
}

LRESULT TUpDown::ReflectedNotify(NMHDR& header)
{
    if (header.code != UDN_DELTAPOS || !associate_)
        return FALSE;
    const std::int64_t value = StrToIntDef(associate_->GetText(), Min);
    const std::int64_t stepped = value + reinterpret_cast<NMUPDOWN&>(header).iDelta;
    // A value outside the range can be stepped towards it, but never jumps there.
    const std::int64_t lowest = std::min<std::int64_t>(Min, value);
    const std::int64_t highest = std::max<std::int64_t>(Max, value);
    associate_->SetText(IntToStr(std::clamp(stepped, lowest, highest)));
    return TRUE;
}
