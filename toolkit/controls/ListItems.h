// The lines of a list box or a combo box, and which of them is chosen. While the control has a window they live
// there, so that lines added with a message to the window count too; otherwise they are kept here.
#pragma once

#include "toolkit/controls/SystemControl.h"
#include "toolkit/core/StringList.h"

// The two controls do the same things by different numbers.
struct TListMessages
{
    UINT GetCount, GetTextLength, GetText, Insert, Delete, Clear, GetData, SetData, GetChosen, SetChosen;
};

class TListItems : public TStrings
{
public:
    TListItems(TSystemControl& control, const TListMessages& messages) : control_{control}, messages_{messages} {}

    int GetCount() const override;
    AnsiString Get(int index) const override;
    void Put(int index, std::string_view text) override;
    void Insert(int index, std::string_view text) override;
    void Delete(int index) override;
    void Clear() override;
    TObject* GetObjectAt(int index) const override;
    void PutObjectAt(int index, TObject* object) override;

    // -1 for none, which a bad index chooses too.
    int GetChosen() const;
    void SetChosen(int index);

    // For the control to call when its window has been made, and before it goes.
    void MoveToWindow();
    void TakeFromWindow();

protected:
    void SetUpdateState(bool updating) override;

private:
    bool InWindow() const { return inWindow_ && control_.HandleAllocated(); }

    TSystemControl& control_;
    const TListMessages& messages_;
    TStringList kept_;
    int keptChosen_ = -1;
    bool inWindow_ = false;
    bool redrawHeld_ = false;
};
