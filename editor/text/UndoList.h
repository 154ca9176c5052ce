// The history of an edit source. Undoing a record runs the opposite primitive, which leaves a record of its own in the
// other list; so redo is undo with the lists exchanged.
//
// A record names its place by line and stored character. It therefore stays true when the tab stops or the options
// that steer the caret change.
#pragma once

#include "editor/base/RecordList.h"
#include "editor/text/SourceTypes.h"

// What it takes to reverse one edit.
struct TStoreStringRec
{
    TPoint Place;        // X is an index into the stored text; line -1 is before the first line of an empty store
    int Count = 0;       // of the characters inserted
    AnsiString Text;     // that was deleted
    TTokenString Tokens; // that were deleted or overwritten
    // Blanks at the end of a line, where the caret could stand before they came and after they went; no mark moves.
    bool Filler = false;
};

struct TRizoUndoRecord
{
    TRizoOperation Operation = oprOther;
    TRizoOperation GroupOperation = oprOther; // of the update that made the record
    bool First = false;                       // in that update
    bool Locked = false;                      // made between LockUndo and UnlockUndo
    TPoint Caret;
    TStoreStringRec Data;
};

using TRizoUndoList = TRizoRecordList<TRizoUndoRecord>;
