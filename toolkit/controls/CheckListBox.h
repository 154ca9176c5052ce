// A list box with a check box before each line. A line's check is kept in the place of its object, so that it
// follows the line through every change of the list.
#pragma once

#include "toolkit/controls/ListBox.h"

class TCheckListBox : public TListBox
{
    PUBLISHED

public:
    explicit TCheckListBox(TComponent* owner) : TListBox{owner, true} {}

    bool GetChecked(int index) const { return GetItems().GetObjectAt(index) != nullptr; }
    void SetChecked(int index, bool checked);

    int GetItemHeight() const override;

    // The user has toggled the chosen line, with the mouse or the space bar.
    TNotifyEvent OnClickCheck;

protected:
    void DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyPress(char& key) override;

private:
    void Toggle(int index);
};
