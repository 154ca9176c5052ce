#include "editor/control/EditColors.h"

#include "editor/control/CustomEdit.h"

void TRizoZidezaColors::Assign(const TPersistent& source)
{
    if (dynamic_cast<const TCustomRizoZidezaColors*>(&source) != nullptr)
        AssignPublished(source);
    else
        TPersistent::Assign(source);
}

bool TRizoZidezaColors::IsActive() const
{
    return edit_ == nullptr || edit_->Focused();
}

bool TRizoZidezaColors::IsShown(TUse use) const
{
    switch (use) {
    case TUse::Selection: return edit_->HasSelection();
    case TUse::SearchMatch: return edit_->HasOption(eoEnableSearchHighlight) && edit_->GetSearchRect() != TRect{};
    case TUse::ReadOnly: return edit_->HasOption(eoUseReadOnlyColor);
    case TUse::Disabled: return edit_->HasOption(eoUseDisabledColor);
    case TUse::Spelling: return edit_->HasOption(srLiveSpell);
    case TUse::Links: return edit_->HasOption(srHighlightUrls);
    case TUse::FormattingMarks: return edit_->HasOption(eoPaintFormattingMarks);
    }
    return true;
}

void TRizoZidezaColors::Set(TColor& field, TColor color, TUse use)
{
    if (!Change(field, color))
        return;
    if (edit_ != nullptr && edit_->HandleAllocated() && IsShown(use))
        edit_->Invalidate();
    Changed();
}
