// Undo and redo; UndoList.h tells how the history is kept.
#include "editor/text/EditSource.h"

#include <utility>

namespace {

bool ChangesText(TRizoOperation operation)
{
    return TSet<TRizoOperation>{oprInsert, oprDelete, oprJoin, oprBreak}.Contains(operation);
}

} // namespace

void TCustomRizoEditSource::ClearUndo()
{
    undoList_.Clear();
    redoList_.Clear();
}

void TCustomRizoEditSource::UnlockUndo()
{
    // The marker keeps two locked runs apart.
    if (--undoLockCount_ == 0 && !undoList_.IsEmpty() && undoList_.GetLast().Locked)
        AddUndoRecord({oprBlockUndo});
}

void TCustomRizoEditSource::AddUndoRecord(TRizoUndoRecord record)
{
    if (ChangesText(record.Operation)) {
        // Records that were made for another text would damage this one.
        if (!HasOption(srAllowUndo))
            ClearUndo();
        else if (!IsUndoing())
            redoList_.Clear();
        record.TrailingBlanks = GetTrailingBlanks(record.Place.Y);
    }
    if (!HasOption(srAllowUndo))
        return;
    record.Caret = caret_;
    record.GroupOperation = change_.Operation;
    record.First = std::exchange(firstRecord_, false);
    record.Locked = undoLockCount_ > 0;
    (IsUndoing() ? *replayTarget_ : undoList_).Add(std::move(record));
}

// Takes back one step: the records of one update, or of one locked run, or with srGroupUndo all the updates of one
// kind that followed each other.
void TCustomRizoEditSource::Replay(TRizoUndoList& from, TRizoUndoList& to)
{
    if (!HasOption(srAllowUndo) || from.IsEmpty() || GetReadOnly() || IsUndoing())
        return;
    // The lines are being changed from outside, which will end the history.
    if (lines_.GetChange().Edited)
        return;
    const TRizoOperation group = from.GetLast().GroupOperation;
    const SourceUpdate update{*this, group};
    const BlockUpdate block{*this};
    const ValueGuard target{replayTarget_, &to};
    IncludeState(csUndo);
    firstRecord_ = true;

    for (bool more = true; more;) {
        const TRizoUndoRecord record = std::move(from.Get(from.GetCount() - 1));
        from.DeleteLast();
        ProcessUndo(record);
        more = !from.IsEmpty() && (from.GetLast().Locked || (from.GetLast().GroupOperation == group &&
                                                             (!record.First || HasOption(srGroupUndo))));
    }
    // The caret may have stood on trailing blanks, which went when it left their line.
    PlaceCaret(Confine(caret_));
}

void TCustomRizoEditSource::ProcessUndo(const TRizoUndoRecord& record)
{
    if (record.Operation == oprNavigate || ChangesText(record.Operation))
        PlaceCaret(record.Caret);
    if (ChangesText(record.Operation))
        SetTrailingBlanks(record.Place.Y, record.TrailingBlanks);

    switch (record.Operation) {
    case oprInsert: DeleteAt(record.Place, record.Count); break;
    case oprDelete: InsertAt(record.Place, record.Text, record.Tokens); break;
    case oprJoin: BreakAt(record.Place); break;
    case oprBreak: JoinAt(record.Place.Y); break;
    case oprUpdateData: StringDataChanged(record.Place, record.Tokens); break;
    default: break;
    }
}
