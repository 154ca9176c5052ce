#include "toolkit/controls/ListBox.h"

#include "toolkit/core/Publish.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

constexpr TListMessages kMessages{LB_GETCOUNT,     LB_GETTEXTLEN,  LB_GETTEXT,     LB_INSERTSTRING, LB_DELETESTRING,
                                  LB_RESETCONTENT, LB_GETITEMDATA, LB_SETITEMDATA, LB_GETCURSEL,    LB_SETCURSEL};

constexpr int kTextIndent = 2;

} // namespace

PUBLISH(TListBox, TFieldControl, PROPERTY(Items), PROPERTY(ItemIndex), PROPERTY(ScrollWidth))

TListBox::TListBox(TComponent* owner, bool ownerDrawn)
    : TFieldControl{owner, WC_LISTBOXA, {121, 97}}, items_{*this, kMessages}, ownerDrawn_{ownerDrawn}
{}

int TListBox::GetItemHeight() const
{
    return MeasureText(GetFont(), " ").Height;
}

TRect TListBox::ItemRect(int index)
{
    RECT rect{};
    Send(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return FromWin32(rect);
}

int TListBox::ItemAtPos(TPoint point)
{
    const int index = Send(LB_GETTOPINDEX) + point.Y / std::max(GetItemHeight(), 1);
    return GetClientRect().Contains(point) && index < items_.GetCount() ? index : -1;
}

int TListBox::GetScrollWidth() const
{
    return HandleAllocated() ? Tell(LB_GETHORIZONTALEXTENT) : scrollWidth_;
}

void TListBox::SetScrollWidth(int width)
{
    scrollWidth_ = width;
    Tell(LB_SETHORIZONTALEXTENT, width);
}

void TListBox::DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState /*state*/)
{
    const AnsiString text = items_.Get(index);
    canvas.TextRect(rect, rect.Left + kTextIndent, rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2, text);
}

void TListBox::CreateParams(TCreateParams& params) const
{
    TFieldControl::CreateParams(params);
    params.Style |= WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT |
                    StyleIf(ownerDrawn_, LBS_OWNERDRAWFIXED);
}

void TListBox::CreateWnd()
{
    TFieldControl::CreateWnd();
    ApplyItemHeight();
    items_.MoveToWindow();
    SetScrollWidth(scrollWidth_);
}

void TListBox::DestroyWnd()
{
    items_.TakeFromWindow();
    scrollWidth_ = GetScrollWidth();
    TFieldControl::DestroyWnd();
}

void TListBox::ReflectedCommand(WORD code, WORD /*id*/)
{
    if (code == LBN_SELCHANGE)
        Click();
}

void TListBox::ReflectedDrawItem(const DRAWITEMSTRUCT& item)
{
    TOwnerDrawState state;
    state.Set(odSelected, (item.itemState & ODS_SELECTED) != 0);
    state.Set(odDisabled, (item.itemState & ODS_DISABLED) != 0);
    state.Set(odFocused, (item.itemState & ODS_FOCUS) != 0);

    const TSavedDC saved{item.hDC};
    TCanvas canvas{item.hDC};
    canvas.Font.Assign(GetFont());
    canvas.Brush.SetColor(state.Contains(odSelected) ? clHighlight : GetColor());
    if (state.Contains(odSelected))
        canvas.Font.SetColor(clHighlightText);
    else if (state.Contains(odDisabled))
        canvas.Font.SetColor(clGrayText);

    // An empty list shows its focus on a line that isn't there.
    const TRect rect = FromWin32(item.rcItem);
    if (const int index = static_cast<int>(item.itemID); index >= 0)
        DrawItem(canvas, index, rect, state);
    else
        canvas.FillRect(rect);
    if (state.Contains(odFocused))
        canvas.DrawFocusRect(rect);
}

void TListBox::FontChanged()
{
    TFieldControl::FontChanged();
    ApplyItemHeight();
}

void TListBox::ApplyItemHeight()
{
    if (ownerDrawn_ && HandleAllocated())
        Tell(LB_SETITEMHEIGHT, 0, GetItemHeight());
}
