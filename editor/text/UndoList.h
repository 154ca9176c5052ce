// The history of an edit source. Undoing a record runs the opposite primitive, which leaves a record of its own in the
// other list; so redo is undo with the lists exchanged.
//
// A record names its place by line and stored character. It therefore stays true when the tab stops or the options
// that steer the caret change.
#pragma once

#include "editor/base/RecordList.h"
#include "editor/text/SourceTypes.h"

struct TRizoUndoRecord
{
    TRizoOperation Operation = oprOther;
    TPoint Place;        // X is an index into the stored text
    int Count = 0;       // of the characters inserted
    AnsiString Text;     // that was deleted
    TTokenString Tokens; // that were deleted or overwritten

    // Filled in when the record is added.
    TPoint Caret;
    // What the line ended in after the edit. Such blanks come and go unrecorded, yet Place may lie among them.
    AnsiString TrailingBlanks;
    TRizoOperation GroupOperation = oprOther; // of the update that made the record
    bool First = false;                       // in that update
    bool Locked = false;                      // made between LockUndo and UnlockUndo
};

using TRizoUndoList = TRizoRecordList<TRizoUndoRecord>;
