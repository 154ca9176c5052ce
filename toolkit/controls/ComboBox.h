// A drop-down list: the user chooses one of its lines and types nothing.
#pragma once

#include "toolkit/controls/ListItems.h"

class TComboBox : public TSystemControl
{
    PUBLISHED

public:
    explicit TComboBox(TComponent* owner);

    TStrings& GetItems() { return items_; }
    // -1 for none.
    int GetItemIndex() const { return items_.GetChosen(); }
    void SetItemIndex(int index) { items_.SetChosen(index); }
    // The chosen line.
    AnsiString GetText() const override;

    void WndProc(TMessage& message) override;

    // The user has chosen a line.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void MoveWindowTo(const TRect& bounds) override;
    void ReflectedCommand(WORD code, WORD id) override;

private:
    TListItems items_;
    bool moving_ = false;
};
