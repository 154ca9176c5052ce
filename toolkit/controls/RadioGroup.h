// A group box with one radio button for each of its items, filled column by column.
#pragma once

#include "toolkit/controls/GroupBox.h"
#include "toolkit/core/StringList.h"

class TRadioGroup : public TGroupBox
{
    PUBLISHED

public:
    explicit TRadioGroup(TComponent* owner);

    TStrings& GetItems() { return items_; }
    int GetColumns() const { return columns_; }
    void SetColumns(int columns);
    // -1 for none. OnClick tells of the user's choice.
    int GetItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

protected:
    void Resize() override;

private:
    class TChoice;

    void UpdateButtons();

    TStringList items_;
    std::vector<TChoice*> buttons_;
    int columns_ = 1;
    int itemIndex_ = -1;
};
