// The part of TFormPlacement that holds its form to a size. The form is hooked only while there is a limit.
#include "placement/Placement.h"
#include "placement/PlacementValues.h"

namespace {

void HoldPresentSize(TForm& form, TMessage& message)
{
    if (message.Msg == WM_GETMINMAXINFO && IsWindowVisible(form.WindowHandle()) != FALSE) {
        auto& info = *reinterpret_cast<MINMAXINFO*>(message.LParam);
        info.ptMinTrackSize = info.ptMaxTrackSize = {form.GetWidth(), form.GetHeight()};
        message.Result = 1;
    } else if (message.Msg == WM_NCHITTEST && message.Result >= HTLEFT && message.Result <= HTBOTTOMRIGHT) {
        message.Result = HTNOWHERE;
    } else if (message.Msg == WM_INITMENUPOPUP && HIWORD(message.LParam) != 0) {
        for (const UINT command : {SC_SIZE, SC_MAXIMIZE})
            EnableMenuItem(reinterpret_cast<HMENU>(message.WParam), command, MF_BYCOMMAND | MF_GRAYED);
        message.Result = 1;
    }
}

} // namespace

void TFormPlacement::SetPreventResize(bool prevent)
{
    if (std::exchange(preventResize_, prevent) == prevent || IsLoading())
        return;
    if (TForm* form = GetForm())
        UpdateMaximizeButton(*form);
    UpdateSizeLimits();
}

void TFormPlacement::UpdateMaximizeButton(TForm& form) const
{
    TBorderIcons icons = form.GetBorderIcons();
    if (preventResize_)
        icons.Exclude(biMaximize);
    else if (defMaximize_ && form.GetBorderStyle() != bsDialog)
        icons.Include(biMaximize);
    form.SetBorderIcons(icons);
}

void TFormPlacement::UpdateSizeLimits()
{
    if (IsLoading())
        return;
    UpdateMaximizedPosition();
    hook_.SetWinControl(LimitsSize() ? GetForm() : nullptr);
}

void TFormPlacement::UpdateMaximizedPosition() const
{
    if (TForm* form = GetForm(); form != nullptr && form->HandleAllocated() && !form->IsLoading() && !LimitsSize())
        AdjustMaximizedPosition(*form);
}

void TFormPlacement::WndMessageHook(TObject* /*sender*/, TMessage& message, bool& /*handled*/)
{
    if (preventResize_) {
        HoldPresentSize(*GetForm(), message);
    } else if (message.Msg == WM_GETMINMAXINFO) {
        minMaxInfo_.ApplyTo(*reinterpret_cast<MINMAXINFO*>(message.LParam));
        message.Result = 1;
    }
}
