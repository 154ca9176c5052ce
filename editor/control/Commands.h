// The numbers that key bindings pass to the editor's command handlers. One number may mean something to several
// handlers: cmdWordLeft moves the caret in Navigate, selects in SelectStreamBlock and deletes in DeleteStr. A handler
// ignores the numbers it does not know. Hosts bind keys by these numbers, so they never change.
#pragma once

#include <cstdint>

using TRizoCommand = std::uint8_t;

enum : TRizoCommand {
    // Navigate and the selecting handlers; DeleteStr takes the horizontal ones.
    cmdUp = 0,
    cmdDown = 1,
    cmdLeft = 2,
    cmdRight = 3,
    cmdPageUp = 4,
    cmdPageDown = 5,
    cmdWordLeft = 8,
    cmdWordRight = 9,
    cmdLineStart = 10,
    cmdLineEnd = 11,
    cmdTextStart = 12,
    cmdTextEnd = 13,
    cmdWindowTop = 14,
    cmdWindowBottom = 15,
    cmdBlockBegin = 42,
    cmdBlockEnd = 43,
    cmdScrollUp = 49,
    cmdScrollDown = 50,
    cmdCenterLine = 52,
    cmdNextWordStart = 67,

    // They move nothing: with them the selecting handlers start a selection at the caret.
    cmdStartStreamMarking = 56,
    cmdStartColumnMarking = 57,

    // ProcessKey
    cmdEnter = 16,
    cmdEscape = 17,
    cmdTab = 18,
    cmdBackTab = 19,

    // UndoOrRedo
    cmdUndo = 20,
    cmdRedo = 21,

    // ProcessBlock
    cmdCopy = 22,
    cmdCut = 23,
    cmdPaste = 24,
    cmdDeleteBlock = 25,
    cmdMarkBlockBegin = 29,
    cmdCopyBlockToCaret = 30,
    cmdLowerCaseWord = 31,
    cmdUpperCaseWord = 32,
    cmdIndent = 33,
    cmdSelectLine = 34,
    cmdUpperCase = 35,
    cmdLowerCase = 36,
    cmdOutdent = 37,
    cmdMarkBlockEnd = 38,
    cmdMarkWord = 39,
    cmdMoveBlockToCaret = 40,
    cmdEraseBlock = 41,
    cmdSelectAll = 44,
    cmdToggleCase = 46,
    cmdClearSelection = 58,
    cmdCapitalize = 59,
    cmdIndentByTab = 64,
    cmdOutdentByTab = 65,
    cmdSelectRow = 66,

    // ExecuteDialog and FindNext
    cmdFind = 26,
    cmdReplace = 27,
    cmdGotoLine = 28,

    // DeleteStr
    cmdDeleteLine = 48,
    cmdDeleteAll = 60,

    // InsertStr
    cmdInsertLine = 51,

    // Toggle
    cmdOverwrite = 53,
    cmdCaseSensitive = 54,
    cmdRegularExpr = 55,

    // The key maps hold keys for these, but only a descendant's handler can give them a meaning.
    cmdInsertSpecial = 45,
    cmdBracketForward = 61,
    cmdBracketBackward = 62,
};
