// A list of lines of which one can be chosen. OnClick tells of the user's choice, by mouse or by key.
#pragma once

#include "toolkit/controls/ListItems.h"
#include "toolkit/graphics/Canvas.h"

enum TOwnerDrawFlag : std::uint8_t { odSelected, odDisabled, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawFlag>;

class TListBox : public TFieldControl
{
    PUBLISHED

public:
    explicit TListBox(TComponent* owner) : TListBox{owner, false} {}

    TStrings& GetItems() { return items_; }
    const TStrings& GetItems() const { return items_; }
    void Clear() { items_.Clear(); }
    // -1 for none.
    int GetItemIndex() const { return items_.GetChosen(); }
    void SetItemIndex(int index) { items_.SetChosen(index); }

    // Of each line; the font's, unless a descendant that draws its lines says otherwise.
    virtual int GetItemHeight() const;
    // In client coordinates.
    TRect ItemRect(int index);
    // -1 where there is no line.
    int ItemAtPos(TPoint point);

    // In the list's font.
    int TextWidth(std::string_view text) const { return MeasureText(GetFont(), text).Width; }
    // A list narrower than this scrolls sideways.
    int GetScrollWidth() const;
    void SetScrollWidth(int width);

protected:
    TListBox(TComponent* owner, bool ownerDrawn);

    // For an owner-drawn list. The canvas has the font and the colours for the state; the focus rectangle is added
    // afterwards.
    virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);

    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void ReflectedCommand(WORD code, WORD id) override;
    void ReflectedDrawItem(const DRAWITEMSTRUCT& item) override;
    void FontChanged() override;

private:
    void ApplyItemHeight();

    TListItems items_;
    int scrollWidth_ = 0;
    bool ownerDrawn_;
};
