#include "editor/control/KeyMaps.h"

#include "editor/control/KeyBlocks.h"

namespace Rizokeymap {
namespace {

constexpr Binding kDefaultKeys[] = {
    {kCtrl, vkHome, Move(cmdTextStart), kAlways},
    {kCtrl, vkEnd, Move(cmdTextEnd), kAlways},
    {kCtrl, vkPageUp, Move(cmdWindowTop), kAlways},
    {kCtrl, vkPageDown, Move(cmdWindowBottom), kAlways},
    {kCtrl, vkUp, Move(cmdScrollUp)},
    {kCtrl, vkDown, Move(cmdScrollDown)},

    {kCtrl, 'X', Block(cmdCut)},
    {kCtrl, 'V', Block(cmdPaste)},
    {kCtrl, 'C', Block(cmdCopy)},
    {kCtrlShift, 'I', Block(cmdIndent)},
    {kCtrlShift, 'U', Block(cmdOutdent)},
    {kCtrl, 'Z', History(cmdUndo)},
    {kCtrlShift, 'Z', History(cmdRedo)},
    {kCtrl, 'I', Press(cmdTab)},
    {kCtrl, 'N', Insert(cmdInsertLine)},
    {kCtrl, 'T', Delete(cmdNextWordStart)},
    {kCtrl, 'Y', Delete(cmdDeleteLine)},
    {kCtrlShift, 'Y', Delete(cmdLineEnd)},

    {kCtrl, 'F', Dialog(cmdFind)},
    {kCtrl, 'R', Dialog(cmdReplace)},
    {kPlain, vkF3, Again(cmdFind)},
    {kCtrl, 'L', Again(cmdFind)},
};

constexpr Binding kClassicKeys[] = {
    {kCtrl, 'E', Move(cmdUp)},
    {kCtrl, 'Z', Move(cmdUp)},
    {kCtrl, 'X', Move(cmdDown)},
    {kCtrl, 'S', Move(cmdLeft)},
    {kCtrl, 'D', Move(cmdRight)},
    {kCtrl, 'A', Move(cmdWordLeft)},
    {kCtrl, 'F', Move(cmdWordRight)},
    {kCtrl, 'R', Move(cmdPageUp)},
    {kCtrl, 'W', Move(cmdPageDown)},
    {kCtrl, 'C', Move(cmdWindowBottom)},
    {kCtrl, vkHome, Move(cmdWindowTop), kAlways},
    {kCtrl, vkEnd, Move(cmdWindowBottom), kAlways},
    {kCtrl, vkPageUp, Move(cmdTextStart), kAlways},
    {kCtrl, vkPageDown, Move(cmdTextEnd), kAlways},

    {kCtrl, 'I', Press(cmdTab)},
    {kCtrl, 'N', Press(cmdEnter)},
    {kCtrl, 'G', Delete(cmdRight)},
    {kCtrl, 'H', Delete(cmdLeft)},
    {kCtrl, 'T', Delete(cmdNextWordStart)},
    {kCtrl, 'Y', Delete(cmdDeleteLine)},
    {kCtrl, 'V', Toggle(cmdOverwrite)},

    {kCtrl, 'L', Again(cmdFind)},
    {kCtrlShift, 'S', Again(cmdFind)},
};

constexpr Binding kBriefKeys[] = {
    {kCtrl, 'E', Move(cmdPageUp)},
    {kCtrl, 'D', Move(cmdPageDown)},
    {kCtrl, 'T', Move(cmdWindowTop)},
    {kCtrl, 'B', Move(cmdWindowBottom)},
    {kCtrl, 'C', Move(cmdCenterLine)},
    {kShift, vkHome, Move(cmdLineStart), kAlways},
    {kShift, vkEnd, Move(cmdLineEnd), kAlways},
    {kCtrl, vkHome, Move(cmdWindowTop), kAlways},
    {kCtrl, vkEnd, Move(cmdWindowBottom), kAlways},
    {kCtrl, vkPageUp, Move(cmdTextStart), kAlways},
    {kCtrl, vkPageDown, Move(cmdTextEnd), kAlways},

    {kPlain, vkHome, Move(cmdLineStart), Enters(ksHomeOrEnd)},
    {kPlain, vkEnd, Move(cmdLineEnd), Enters(ksHomeOrEnd)},
    {kPlain, vkHome, Move(cmdTextStart), After(ksHomeOrEnd)},
    {kPlain, vkEnd, Move(cmdTextEnd), After(ksHomeOrEnd)},

    {kPlain, vkPadMinus, Block(cmdCut)},
    {kPlain, vkInsert, Block(cmdPaste)},
    {kPlain, vkPadPlus, Block(cmdCopy)},
    {kCtrl, 'A', Block(cmdLineEnd)}, // takes the key, but only a descendant can make it do anything
    {kPlain, vkPadStar, History(cmdUndo)},
    {kAlt, 'U', History(cmdUndo)},
    {kCtrl, 'U', History(cmdRedo)},
    {kCtrl, 'M', Press(cmdEnter)},
    {kCtrl, vkEnter, Insert(cmdInsertLine)},
    {kCtrl, 'K', Delete(cmdLineStart)},
    {kAlt, 'K', Delete(cmdLineEnd)},
    {kCtrl, vkBackspace, Delete(cmdWordLeft)},
    {kAlt, vkBackspace, Delete(cmdWordRight)},
    {kAlt, 'D', Delete(cmdDeleteLine)},
    {kAlt, 'I', Toggle(cmdOverwrite)},

    {kCtrl, 'O', kPrefix, Enters(ksCtrlO)},
    {kCtrl, 'O', Block(cmdToggleCase), After(ksCtrlO)},

    {kPlain, vkF5, Dialog(cmdFind)},
    {kAlt, vkF5, Dialog(cmdFind)},
    {kAlt, 'S', Dialog(cmdFind)},
    {kPlain, vkF6, Dialog(cmdReplace)},
    {kAlt, vkF6, Dialog(cmdReplace)},
    {kAlt, 'T', Dialog(cmdReplace)},
    {kAlt, 'G', Dialog(cmdGotoLine)},
    {kShift, vkF5, Again(cmdFind)},
    {kCtrl, 'S', Again(cmdFind)},
    {kShift, vkF6, Again(cmdReplace)},
    {kCtrl, vkF5, Toggle(cmdCaseSensitive)},
    {kCtrl, vkF6, Toggle(cmdRegularExpr)},

    {kAlt, 'J', kPrefix, Enters(ksAltJ)},

    {kAlt, 'A', Select(cmdStartStreamMarking), Enters(ksMarkingStream)},
    {kAlt, 'L', Block(cmdSelectLine), Enters(ksMarkingStream)},
    {kAlt, 'M', Select(cmdRight), Enters(ksMarkingStream)},
    {kAlt, 'C', SelectColumns(cmdStartColumnMarking), Enters(ksMarkingColumns)},
    {kPlain, vkEscape, Block(cmdClearSelection), After(ksMarkingStream)},
    {kPlain, vkEscape, Block(cmdClearSelection), After(ksMarkingColumns)},
};

// While marking, the plain movement keys select.
constexpr struct
{
    std::uint16_t Key;
    TRizoCommand Command;
} kBriefMarkingKeys[] = {
    {vkUp, cmdUp},         {vkDown, cmdDown},         {vkLeft, cmdLeft},      {vkRight, cmdRight},
    {vkPageUp, cmdPageUp}, {vkPageDown, cmdPageDown}, {vkHome, cmdLineStart}, {vkEnd, cmdLineEnd},
};

constexpr Binding kEpsilonKeys[] = {
    {kCtrl, 'P', Move(cmdUp)},
    {kCtrl, 'N', Move(cmdDown)},
    {kCtrl, 'B', Move(cmdLeft)},
    {kCtrl, 'F', Move(cmdRight)},
    {kAlt, 'B', Move(cmdWordLeft)},
    {kAlt, 'F', Move(cmdWordRight)},
    {kCtrl, 'A', Move(cmdLineStart)},
    {kCtrl, 'E', Move(cmdLineEnd)},
    {kAlt, 'V', Move(cmdPageUp)},
    {kCtrl, 'V', Move(cmdPageDown)},
    {kCtrl, vkF6, Move(cmdPageDown)},
    {kCtrlShift, vkF6, Move(cmdPageDown)},
    {kCtrl, 'Z', Move(cmdScrollUp)},
    {kAlt, 'Z', Move(cmdScrollDown)},
    {kPlain, vkHome, Move(cmdWindowTop)},
    {kAlt, vkPadMinus, Move(cmdWindowTop)},
    {kPlain, vkEnd, Move(cmdWindowBottom)},
    {kCtrl, vkHome, Move(cmdTextStart)},
    {kCtrl, vkEnd, Move(cmdTextEnd)},

    {kCtrl, 'W', Block(cmdCut)},
    {kCtrl, 'Y', Block(cmdPaste)},
    {kAlt, 'W', Block(cmdCopy)},
    {kAlt, 'C', Block(cmdCapitalize)},
    {kAlt, 'L', Block(cmdLowerCaseWord)},
    {kAlt, 'U', Block(cmdUpperCaseWord)},
    {kCtrl, vkF9, History(cmdUndo)},
    {kCtrl, vkF10, History(cmdRedo)},
    {kCtrl, 'M', Press(cmdEnter)},
    {kCtrl, 'O', Insert(cmdInsertLine)},
    {kCtrl, 'H', Delete(cmdLeft)},
    {kCtrl, 'D', Delete(cmdRight)},
    {kCtrlAlt, 'H', Delete(cmdWordLeft)},
    {kAlt, vkBackspace, Delete(cmdWordLeft)},
    {kAlt, 'D', Delete(cmdWordRight)},
    {kPlain, vkInsert, Toggle(cmdOverwrite)},

    {kCtrlAlt, 'S', Dialog(cmdFind)},
    {kAltShift, '5', Dialog(cmdFind)},
    {kCtrlAlt, 'R', Dialog(cmdReplace)},
    {kAltShift, '7', Dialog(cmdReplace)},

    {kCtrl, 'X', kPrefix, Enters(ksCtrlX)},
    {kPlain, 'G', Dialog(cmdGotoLine), After(ksCtrlX)},
    {kCtrl, 'G', Dialog(cmdGotoLine), After(ksCtrlX)},
    {kCtrl, 'N', Dialog(cmdFind), After(ksCtrlX)},
    {kPlain, 'U', History(cmdUndo), After(ksCtrlX)},
    {kCtrl, 'U', History(cmdUndo), After(ksCtrlX)},
    {kPlain, 'R', History(cmdRedo), After(ksCtrlX)},
    {kCtrl, 'R', History(cmdRedo), After(ksCtrlX)},
    {kCtrl, '0', Delete(cmdDeleteAll), After(ksCtrlX)},
    {kCtrl, vkTab, Block(cmdIndent), After(ksCtrlX)},
};

constexpr Binding kVStudioKeys[] = {
    {kPlain, vkHome, Move(cmdLineStart), kAlways},
    {kPlain, vkEnd, Move(cmdLineEnd), kAlways},
    {kCtrl, vkHome, Move(cmdTextStart), kAlways},
    {kCtrl, vkEnd, Move(cmdTextEnd), kAlways},
    {kCtrl, vkPageUp, Move(cmdWindowTop), kAlways},
    {kCtrl, vkPageDown, Move(cmdWindowBottom), kAlways},
    {kCtrl, vkUp, Move(cmdScrollUp)},
    {kCtrl, vkDown, Move(cmdScrollDown)},
    {kAlt, vkCloseBracket, Move(cmdBracketForward)},
    {kAlt, vkOpenBracket, Move(cmdBracketBackward)},

    {kCtrl, 'X', Block(cmdCut)},
    {kShift, vkDelete, Block(cmdCut)},
    {kCtrl, 'V', Block(cmdPaste)},
    {kShift, vkInsert, Block(cmdPaste)},
    {kCtrl, 'C', Block(cmdCopy)},
    {kCtrl, vkInsert, Block(cmdCopy)},
    {kCtrl, vkDelete, Block(cmdEraseBlock)},
    {kCtrlShift, 'I', Block(cmdIndent)},
    {kCtrlShift, 'U', Block(cmdOutdent)},
    {kCtrl, 'Z', History(cmdUndo)},
    {kAlt, vkBackspace, History(cmdUndo)},
    {kCtrlShift, 'Z', History(cmdRedo)},
    {kAltShift, vkBackspace, History(cmdRedo)},
    {kCtrl, 'L', Delete(cmdDeleteLine)},
    {kCtrl, 'Y', Delete(cmdDeleteLine)},
    {kCtrlShift, 'Y', Delete(cmdLineEnd)},
    {kCtrl, 'T', Delete(cmdWordLeft)},
    {kCtrl, vkBackspace, Delete(cmdWordLeft)},
    {kPlain, vkInsert, Toggle(cmdOverwrite)},

    {kCtrl, 'F', Dialog(cmdFind)},
    {kAlt, vkF3, Dialog(cmdFind)},
    {kCtrl, 'H', Dialog(cmdReplace)},
    {kAlt, 'G', Dialog(cmdGotoLine)},
    {kPlain, vkF3, Again(cmdFind)},
    {kCtrl, 'I', Again(cmdFind)},

    {kCtrl, 'E', Block(cmdLowerCase), After(ksCtrlK)},
    {kCtrl, 'F', Block(cmdUpperCase), After(ksCtrlK)},

    {kPlain, 'F', Dialog(cmdFind), After(ksCtrlQ)},
    {kPlain, 'A', Dialog(cmdReplace), After(ksCtrlQ)},
    {kPlain, 'Y', Delete(cmdLineEnd), After(ksCtrlQ)},
    {kPlain, vkCloseBracket, Move(cmdBracketForward), After(ksCtrlQ)},
    {kCtrl, vkCloseBracket, Move(cmdBracketForward), After(ksCtrlQ)},
    {kPlain, vkOpenBracket, Move(cmdBracketBackward), After(ksCtrlQ)},
    {kCtrl, vkOpenBracket, Move(cmdBracketBackward), After(ksCtrlQ)},
};

void BeginMap(TRizoCommandTarget& edit, TRizoKeyMapping mapping)
{
    ClearEditorKeys(edit);
    RegisterCommonKeys(edit, mapping);
}

} // namespace

void InitializeDefaultKeys(TRizoCommandTarget& edit)
{
    BeginMap(edit, kmDefault);
    RegisterStandardKeys(edit);
    RegisterBlockChordKeys(edit);
    Register(edit, kDefaultKeys);
}

void InitializeClassicKeys(TRizoCommandTarget& edit)
{
    BeginMap(edit, kmClassic);
    RegisterBlockChordKeys(edit);
    RegisterStandardKeys(edit);
    Register(edit, kClassicKeys);
}

void InitializeBriefKeys(TRizoCommandTarget& edit)
{
    BeginMap(edit, kmBrief);
    Register(edit, kBriefKeys);
    RegisterDigits(edit, kAlt, ToggleBookMark);
    RegisterDigits(edit, kPlain, GoToBookMark, After(ksAltJ));
    RegisterDigits(edit, kAlt, GoToBookMark, After(ksAltJ));
    for (const auto [key, command] : kBriefMarkingKeys) {
        Register(edit, {kPlain, key, Select(command), While(ksMarkingStream)});
        Register(edit, {kPlain, key, SelectColumns(command), While(ksMarkingColumns)});
    }
}

void InitializeEpsilonKeys(TRizoCommandTarget& edit)
{
    BeginMap(edit, kmEpsilon);
    Register(edit, kEpsilonKeys);
}

void InitializeVStudioKeys(TRizoCommandTarget& edit)
{
    BeginMap(edit, kmVisualStudio);
    RegisterBlockChordKeys(edit);
    Register(edit, kVStudioKeys);
}

void ClearEditorKeys(TRizoCommandTarget& edit)
{
    edit.KeyList.Clear();
}

} // namespace Rizokeymap
