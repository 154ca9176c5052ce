#include "toolkit/controls/RadioGroup.h"

#include "toolkit/controls/Button.h"
#include "toolkit/core/Publish.h"

namespace {

constexpr int kIndent = 6;
constexpr int kBottomGap = 2;

} // namespace

class TRadioGroup::TChoice : public TButtonControl
{
public:
    TChoice(TRadioGroup& group, int index) : TButtonControl{&group, {}}, group_{group}, index_{index}
    {
        SetParent(&group);
    }

    // Tab stops at one button of a group; the arrows lead to the others.
    void ShowState()
    {
        SetTabStop(index_ == std::max(group_.itemIndex_, 0));
        Tell(BM_SETCHECK, index_ == group_.itemIndex_ ? BST_CHECKED : BST_UNCHECKED);
    }

    void Click() override
    {
        if (index_ == group_.itemIndex_)
            return;
        group_.SetItemIndex(index_);
        group_.Click();
    }

    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_GETDLGCODE)
            message.Result = DLGC_WANTARROWS;
        else
            TButtonControl::WndProc(message);
    }

protected:
    void CreateParams(TCreateParams& params) const override
    {
        TButtonControl::CreateParams(params);
        params.Style |= BS_RADIOBUTTON;
    }

    void CreateWnd() override
    {
        TButtonControl::CreateWnd();
        ShowState();
    }

    void KeyDown(WORD& key, TShiftState /*shift*/) override
    {
        if (key < VK_LEFT || key > VK_DOWN)
            return;
        const int count = group_.items_.GetCount();
        const int step = key == VK_LEFT || key == VK_UP ? count - 1 : 1;
        key = 0;
        const TWatched<TChoice> next{group_.buttons_[(index_ + step) % count]};
        next->SetFocus();
        if (next)
            next->Click();
    }

private:
    TRadioGroup& group_;
    int index_;
};

PUBLISH(TRadioGroup, TGroupBox, PROPERTY(Items), PROPERTY(Columns), PROPERTY(ItemIndex))

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox{owner}
{
    ControlStyle = {};
    items_.OnChange = [this](TObject*) { UpdateButtons(); };
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(columns, 1);
    UpdateButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    itemIndex_ = IsLoading() ? index : std::clamp(index, -1, items_.GetCount() - 1);
    for (TChoice* button : buttons_)
        button->ShowState();
}

void TRadioGroup::Resize()
{
    UpdateButtons();
    TGroupBox::Resize();
}

void TRadioGroup::UpdateButtons()
{
    const int count = items_.GetCount();
    for (; std::ssize(buttons_) > count; buttons_.pop_back())
        buttons_.back()->Free();
    while (std::ssize(buttons_) < count)
        buttons_.push_back(new TChoice{*this, static_cast<int>(buttons_.size())});

    TRect area = GetClientRect();
    AdjustClientRect(area);
    const int rows = std::max((count + columns_ - 1) / columns_, 1);
    const int width = (area.Width() - 2 * kIndent) / columns_;
    const int height = (area.Height() - kBottomGap) / rows;
    for (int index = 0; index < count; ++index) {
        buttons_[index]->SetCaption(items_[index]);
        buttons_[index]->SetBounds(area.Left + kIndent + index / rows * width, area.Top + index % rows * height, width,
                                   height);
    }
    SetItemIndex(itemIndex_);
}
