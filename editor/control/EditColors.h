// An editor's own colours. A change repaints the editor if it shows that colour at present.
#pragma once

#include "editor/base/Colors.h"
#include "toolkit/core/Event.h"

class TCustomRizoEdit;

class TRizoZidezaColors : public TCustomRizoZidezaColors
{
public:
    explicit TRizoZidezaColors(TCustomRizoEdit* edit = nullptr) : edit_{edit} {}

    void Assign(const TPersistent& source) override;

    // Unlike those of the base, these give the inactive colours while the editor lacks the focus.
    TColor GetSelColor() const { return IsActive() ? selColor_ : inActiveSelColor_; }
    TColor GetSelBackColor() const { return IsActive() ? selBackColor_ : inActiveSelBackColor_; }
    bool SelectionShowsFocus() const
    {
        return selColor_ != inActiveSelColor_ || selBackColor_ != inActiveSelBackColor_;
    }

    void SetSelColor(TColor color) override { Set(selColor_, color, TUse::Selection); }
    void SetSelBackColor(TColor color) override { Set(selBackColor_, color, TUse::Selection); }
    void SetInActiveSelColor(TColor color) override { Set(inActiveSelColor_, color, TUse::Selection); }
    void SetInActiveSelBackColor(TColor color) override { Set(inActiveSelBackColor_, color, TUse::Selection); }
    void SetSearchMatchColor(TColor color) override { Set(searchMatchColor_, color, TUse::SearchMatch); }
    void SetSearchMatchBackColor(TColor color) override { Set(searchMatchBackColor_, color, TUse::SearchMatch); }
    void SetReadOnlyColor(TColor color) override { Set(readOnlyColor_, color, TUse::ReadOnly); }
    void SetDisabledColor(TColor color) override { Set(disabledColor_, color, TUse::Disabled); }
    void SetLiveSpellColor(TColor color) override { Set(liveSpellColor_, color, TUse::Spelling); }
    void SetHyperStringColor(TColor color) override { Set(hyperStringColor_, color, TUse::Links); }
    void SetFmtMarkColor(TColor color) override { Set(fmtMarkColor_, color, TUse::FormattingMarks); }

    TNotifyEvent OnChange;

protected:
    virtual void Changed() { OnChange(this); }

private:
    enum class TUse : std::uint8_t { Selection, SearchMatch, ReadOnly, Disabled, Spelling, Links, FormattingMarks };

    bool IsActive() const;
    bool IsShown(TUse use) const;
    void Set(TColor& field, TColor color, TUse use);

    TCustomRizoEdit* edit_;
};
