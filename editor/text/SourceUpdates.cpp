// The update brackets of an edit source, and the notifications that they end in.
#include "editor/base/Numbers.h"
#include "editor/text/EditSource.h"

#include <algorithm>
#include <utility>

void TCustomRizoEditSource::BeginSourceUpdate(TRizoOperation operation)
{
    if (updateCount_++ > 0)
        return;
    change_ = {.Operation = operation, .OldPosition = caret_, .OldLineCount = lines_.GetCount()};
    firstRecord_ = true;
}

void TCustomRizoEditSource::EndSourceUpdate()
{
    if (--updateCount_ > 0)
        return;
    TRizoEditSourceStates& states = change_.States;
    if (caret_ != change_.OldPosition)
        states.Include(csPositionChanged);
    if (lines_.GetCount() != change_.OldLineCount)
        states.Include(csCountChanged);
    if (states.ContainsAny({csEdit, csParagraphChanged}) && !change_.Lines.IsEmpty())
        firstUnparsed_ = std::min(firstUnparsed_, change_.Lines.First);
    if (states.ContainsAny({csPositionChanged, csEdit}) && !states.Contains(csUndo))
        redoList_.Clear();
    if (states.IsEmpty())
        return;

    // An editor may run an update of its own in reply; the editors after it must still see this one.
    const TSourceChange finished = change_;
    const ValueGuard report{reported_, &finished};
    notifiers_.SendNotification(this);
}

void TCustomRizoEditSource::BeginBlockUpdate()
{
    ++blockUpdateCount_;
}

void TCustomRizoEditSource::EndBlockUpdate()
{
    if (--blockUpdateCount_ > 0 || blockLines_.IsEmpty())
        return;
    const auto [first, last] = std::exchange(blockLines_, {});
    LinesChanged(first, last);
}

void TCustomRizoEditSource::LinesUpdated(TIndexRange lines, TIndexRange columns, bool edit)
{
    change_.Lines.Widen(lines);
    change_.Columns.Widen(columns);
    if (edit)
        IncludeState(csEdit);
}

// An edit reports whole lines, because a typed letter can change the style of those before it.
void TCustomRizoEditSource::WholeLinesUpdated(int first, int last, bool edit)
{
    LinesUpdated({first, last}, {0, MaxInt}, edit);
}

void TCustomRizoEditSource::LinesChanged(int first, int last)
{
    TNotifyRecord record{.Operation = oprUpdateLines, .Pos{first, last}};
    notifiers_.SendNotification(this, &record);
}

void TCustomRizoEditSource::UpdateBlock(const TTextShift& shift)
{
    TNotifyRecord record{.Operation = oprUpdateBlock, .Shift = shift};
    notifiers_.SendNotification(this, &record);
}

void TCustomRizoEditSource::StringsChanged(TObject* /*sender*/)
{
    const TLinesChange change = lines_.GetChange();
    const auto [first, last] = change.Lines;
    lines_.ResetChange();
    if (change.Lines.IsEmpty())
        return;

    const bool fromOutside = internalEditCount_ == 0 && (change.Edited || !change.Folded);
    // Of its own edits the source knows that only the first line is new, and the rest has merely moved.
    SetParsedState(first, fromOutside ? last : first);
    if (blockUpdateCount_ > 0)
        blockLines_.Widen(change.Lines);
    else
        LinesChanged(first, last);

    const SourceUpdate update{*this, oprOther};
    // A line that is stored from outside may open or close a comment for all that follow it.
    WholeLinesUpdated(first, fromOutside && parser_ != nullptr ? MaxInt : last, true);
    if (change.Folded)
        IncludeState(csVisibleChanged);
    if (fromOutside) {
        caret_ = Confine({0, first});
        IncludeState(csPositionChanged);
        ClearUndo();
    }
}
