#include "toolkit/controls/Edit.h"

#include "toolkit/core/Publish.h"

PUBLISH(TCustomEdit, TFieldControl, PROPERTY(ReadOnly), PROPERTY(MaxLength), FIELD(OnChange))

TCustomEdit::TCustomEdit(TComponent* owner, TSize size) : TFieldControl{owner, WC_EDITA, size} {}

void TCustomEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    Tell(EM_SETREADONLY, readOnly_);
}

void TCustomEdit::SetMaxLength(int length)
{
    maxLength_ = std::max(length, 0);
    Tell(EM_SETLIMITTEXT, maxLength_);
}

void TCustomEdit::CreateWnd()
{
    hearsWindow_ = false;
    TFieldControl::CreateWnd();
    SetReadOnly(readOnly_);
    SetMaxLength(maxLength_);
    hearsWindow_ = true;
}

void TCustomEdit::ReflectedCommand(WORD code, WORD /*id*/)
{
    if (code == EN_CHANGE && hearsWindow_)
        OnChange(this);
}

// The system reports a text that is set only for a single line, so its report is left out for both.
void TCustomEdit::TextChanged()
{
    {
        const ValueGuard deaf{hearsWindow_, false};
        TFieldControl::TextChanged();
    }
    OnChange(this);
}

TEdit::TEdit(TComponent* owner) : TCustomEdit{owner, {121, 21}} {}

void TEdit::CreateParams(TCreateParams& params) const
{
    TCustomEdit::CreateParams(params);
    params.Style |= ES_AUTOHSCROLL;
}

PUBLISH(TMemo, TCustomEdit, PROPERTY(ScrollBars), FIELD(WantReturns))

TMemo::TMemo(TComponent* owner) : TCustomEdit{owner, {185, 89}} {}

void TMemo::WndProc(TMessage& message)
{
    // Left to itself the system's control takes Tab and Esc too.
    if (message.Msg == WM_GETDLGCODE) {
        const bool wanted = message.WParam == VK_RETURN && WantReturns;
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | StyleIf(wanted, DLGC_WANTALLKEYS);
    } else {
        TCustomEdit::WndProc(message);
    }
}

void TMemo::CreateParams(TCreateParams& params) const
{
    constexpr DWORD kHorizontal = WS_HSCROLL | ES_AUTOHSCROLL;
    constexpr DWORD kScrollBars[] = {0, kHorizontal, WS_VSCROLL, kHorizontal | WS_VSCROLL};
    TCustomEdit::CreateParams(params);
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | kScrollBars[scrollBars_];
}

void TMemo::KeyPress(char& key)
{
    if (key == '\r' && !WantReturns)
        key = 0;
    else
        TCustomEdit::KeyPress(key);
}
