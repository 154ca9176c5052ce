#include "toolkit/controls/ComboBox.h"

#include "toolkit/core/Publish.h"

namespace {

constexpr TListMessages kMessages{CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT,   CB_INSERTSTRING, CB_DELETESTRING,
                                  CB_RESETCONTENT, CB_GETITEMDATA,  CB_SETITEMDATA, CB_GETCURSEL,    CB_SETCURSEL};

// To the system, the height that a combo box is given is that of the closed box and its open list together.
constexpr int kListHeight = 260;

} // namespace

PUBLISH(TComboBox, TSystemControl, PROPERTY(Items), PROPERTY(ItemIndex), FIELD(OnChange))

TComboBox::TComboBox(TComponent* owner) : TSystemControl{owner, WC_COMBOBOXA, {145, 21}}, items_{*this, kMessages}
{
    SetColor(clWindow);
    SetTabStop(true);
}

AnsiString TComboBox::GetText() const
{
    return GetItemIndex() >= 0 ? items_.Get(GetItemIndex()) : AnsiString{};
}

void TComboBox::WndProc(TMessage& message)
{
    // Enter and Esc close the open list, not the dialog.
    if (message.Msg == WM_GETDLGCODE && message.WParam != VK_TAB && Tell(CB_GETDROPPEDSTATE) != 0)
        message.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    // The height with the list lasts only until the system has seen it, so it is not taken for the control's.
    else if (message.Msg == WM_WINDOWPOSCHANGED && moving_)
        DefaultHandler(message);
    else
        TSystemControl::WndProc(message);
}

void TComboBox::CreateParams(TCreateParams& params) const
{
    TSystemControl::CreateParams(params);
    params.Style |= CBS_DROPDOWNLIST | WS_VSCROLL;
    params.Height += kListHeight;
}

void TComboBox::CreateWnd()
{
    TSystemControl::CreateWnd();
    items_.MoveToWindow();
}

void TComboBox::DestroyWnd()
{
    items_.TakeFromWindow();
    TSystemControl::DestroyWnd();
}

// With the closed box's height alone, the control of NT 5.0 would have no room left for its list.
void TComboBox::MoveWindowTo(const TRect& bounds)
{
    const ValueGuard moving{moving_, true};
    TSystemControl::MoveWindowTo({bounds.Left, bounds.Top, bounds.Right, bounds.Bottom + kListHeight});
}

void TComboBox::ReflectedCommand(WORD code, WORD /*id*/)
{
    if (code == CBN_SELCHANGE)
        OnChange(this);
}
