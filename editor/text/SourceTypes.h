// The options of an edit source, and what it tells its editors.
#pragma once

#include "editor/text/RizoStrings.h"
#include "editor/text/TextShift.h"
#include "toolkit/core/Geometry.h"
#include "toolkit/core/Set.h"

enum TRizoSourceOption {
    srAutoIndent,
    srBackUnindents,
    srUseTab,
    srCursorThroughTabs,
    srAlwaysOnTabs,
    srOptimalFill,
    srSmartTab,
    srAllowUndo,
    srGroupUndo,
    srBeyondEof,
    srBeyondEol,
    srMoveUpAtLineBegin,
    srLeaveTrailSpaces,
    srLiveSpell,
    srMoveDownAtLineEnd,
    srAllowHiddenLines,
    srHighlightUrls,
    srUndoOnlyChanges,
    srAutoCorrect
};
using TRizoSourceOptions = TSet<TRizoSourceOption>;

inline constexpr TRizoSourceOptions kDefaultSourceOptions{srAutoIndent, srBackUnindents, srAllowUndo,
                                                          srGroupUndo,  srBeyondEol,     srHighlightUrls};

enum TRizoEditSourceState {
    csParagraphChanged,
    csPositionChanged,
    csParserChanged,
    csEdit,
    csCountChanged,
    csUndo,
    csBookMarkChanged,
    csLineStyleChanged,
    csReadOnlyChanged,
    csBlockChanged,
    csVisibleChanged,
    csIncrementalSearchChanged
};
using TRizoEditSourceStates = TSet<TRizoEditSourceState>;

enum TRizoOperation {
    oprNavigate,
    oprInsert,
    oprDelete,
    oprJoin,
    oprBreak,
    oprInsertBlock,
    oprDeleteBlock,
    oprInsertObject,
    oprOther,
    oprBlockUndo,
    oprUpdateBlock,
    oprUpdateData,
    oprUpdateObject,
    oprUpdateParagraph,
    oprUpdateLine,
    oprUpdateLines
};

// Sent at once, in the middle of an update:
//   oprNavigate     the caret is about to move by Pos to beyond the end of a line; an editor may change Pos
//   oprUpdateBlock  text has moved as Shift says
//   oprUpdateLines  the lines from Pos.X to Pos.Y have changed
struct TNotifyRecord
{
    TRizoOperation Operation = oprOther;
    TPoint Pos{-1, -1};
    TTextShift Shift;
};

// All that one outermost update has changed.
struct TSourceChange
{
    TRizoOperation Operation = oprOther;
    TRizoEditSourceStates States;
    TIndexRange Lines;
    TIndexRange Columns;
    TPoint OldPosition;
    int OldLineCount = 0;
    bool JumpedToBookmark = false;
};

enum TRizoWordSelType {
    wsWord,
    wsWordAndSpace, // with one following blank
    wsToNextWord    // with all following delimiters
};

// Positions in a line, from 1: the word's first character, and the one after its last. Both are 0 without a word.
struct TWordRange
{
    int First = 0;
    int Last = 0;

    bool IsEmpty() const { return Last <= First; }

    friend bool operator==(TWordRange, TWordRange) = default;
};

namespace Rizoeditsource {

// The blank and the control characters, but for the one that stands for an object.
inline constexpr TCharSet cDefaultDelimSet = TCharSet::Range('\0', ' ') - TCharSet::Range(kObjectChar, kObjectChar);

} // namespace Rizoeditsource
