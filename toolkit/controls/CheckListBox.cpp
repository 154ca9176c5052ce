#include "toolkit/controls/CheckListBox.h"

#include "toolkit/core/Publish.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

constexpr int kBoxSize = 13;
constexpr int kBoxColumn = kBoxSize + 4;
constexpr int kMinItemHeight = kBoxSize + 2;

} // namespace

PUBLISH(TCheckListBox, TListBox, FIELD(OnClickCheck))

void TCheckListBox::SetChecked(int index, bool checked)
{
    GetItems().PutObjectAt(index, checked ? this : nullptr);
    if (!HandleAllocated())
        return;
    const RECT line = ToWin32(ItemRect(index));
    InvalidateRect(WindowHandle(), &line, FALSE);
}

int TCheckListBox::GetItemHeight() const
{
    return std::max(TListBox::GetItemHeight(), kMinItemHeight);
}

void TCheckListBox::DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state)
{
    const TRect column{rect.Left, rect.Top, rect.Left + kBoxColumn, rect.Bottom};
    canvas.FillRect(column, GetColor());
    RECT box = ToWin32(CenteredOn({kBoxSize, kBoxSize}, column));
    DrawFrameControl(canvas.GetHandle(), &box, DFC_BUTTON,
                     DFCS_BUTTONCHECK | DFCS_FLAT | StyleIf(GetChecked(index), DFCS_CHECKED) |
                         StyleIf(state.Contains(odDisabled), DFCS_INACTIVE));
    TListBox::DrawItem(canvas, index, {column.Right, rect.Top, rect.Right, rect.Bottom}, state);
}

void TCheckListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const TWatched<TCheckListBox> self{this};
    TListBox::MouseDown(button, shift, x, y);
    if (self && button == mbLeft && x < kBoxColumn)
        Toggle(ItemAtPos({x, y}));
}

void TCheckListBox::KeyPress(char& key)
{
    if (key != ' ') {
        TListBox::KeyPress(key);
        return;
    }
    key = 0;
    Toggle(GetItemIndex());
}

void TCheckListBox::Toggle(int index)
{
    if (index < 0)
        return;
    SetChecked(index, !GetChecked(index));
    OnClickCheck(this);
}
