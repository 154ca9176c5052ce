// A list box whose items are lines of RTF, with "|" between their columns.
#pragma once

#include "editor/widgets/RtfPainter.h"
#include "toolkit/controls/ListBox.h"

class TRizoListBox : public TListBox
{
public:
    explicit TRizoListBox(TComponent* owner);

    // The item's object is its TRizoRtfLine. An item that is added in another way is shown as plain text.
    void AddRtfString(std::string_view text);
    // Widens the separators until the columns of all items line up. Returns the width of all columns together.
    int AdjustColumns();
    int GetItemHeight() const override;

protected:
    void DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state) override;
    void FontChanged() override;

private:
    TRizoRtfLine* LineOf(int index) const;

    TRizoRtfPainter painter_;
};
