// Undo and redo; UndoList.h tells how the history is kept.
#include "editor/text/EditSource.h"

#include <algorithm>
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
        AddUndoRecord(oprBlockUndo);
}

void TCustomRizoEditSource::AddUndoRecord(TRizoOperation operation, TStoreStringRec data)
{
    if (!HasOption(srAllowUndo))
        return;
    TRizoUndoList& list = IsUndoing() ? *replayTarget_ : undoList_;
    list.Add({.Operation = operation,
              .GroupOperation = change_.Operation,
              .First = std::exchange(firstRecord_, false),
              .Locked = undoLockCount_ > 0,
              .Caret = caret_,
              .Data = std::move(data)});
}

void TCustomRizoEditSource::AddUndoRecordEx(TRizoOperation operation, TStoreStringRec data)
{
    // Records that were made for another text would damage this one.
    if (!HasOption(srAllowUndo))
        ClearUndo();
    else if (!IsUndoing())
        redoList_.Clear();
    AddUndoRecord(operation, std::move(data));
}

// The token words that the history keeps were made by the parse when it made them, and would come back with an undo
// after highlighting has ended.
void TCustomRizoEditSource::ForgetParsedTokens()
{
    for (TRizoUndoList* list : {&undoList_, &redoList_}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            TTokenString& tokens = list->Get(i).Data.Tokens;
            std::ranges::fill(tokens, kNoToken);
        }
    }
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
    const TStoreStringRec& data = record.Data;
    if (record.Operation == oprNavigate || ChangesText(record.Operation))
        PlaceCaret(record.Caret);

    switch (record.Operation) {
    case oprInsert: DeleteAt(data.Place, data.Count, data.Filler); break;
    case oprDelete: InsertAt(data.Place, data.Text, data.Tokens, data.Filler); break;
    case oprJoin: data.Place.Y < 0 ? AppendLine() : BreakAt(data.Place); break;
    case oprBreak: data.Place.Y < 0 ? DropOnlyLine() : JoinAt(data.Place.Y); break;
    case oprUpdateData: StringDataChanged(data.Place, data.Tokens); break;
    default: break;
    }
}
