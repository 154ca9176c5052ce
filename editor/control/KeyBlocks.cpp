#include "editor/control/KeyBlocks.h"

#include <functional>
#include <utility>

namespace Rizokeymap {
namespace {

constexpr Binding kCommonKeys[] = {
    {kPlain, vkUp, Move(cmdUp), kAlways},
    {kPlain, vkDown, Move(cmdDown), kAlways},
    {kPlain, vkLeft, Move(cmdLeft), kAlways},
    {kPlain, vkRight, Move(cmdRight), kAlways},
    {kPlain, vkPageUp, Move(cmdPageUp), kAlways},
    {kPlain, vkPageDown, Move(cmdPageDown), kAlways},
    {kCtrl, vkLeft, Move(cmdWordLeft)},
    {kCtrl, vkRight, Move(cmdWordRight)},
    {kPlain, vkDelete, Delete(cmdRight)},
    {kPlain, vkBackspace, Delete(cmdLeft)},
    {kShift, vkBackspace, Delete(cmdLeft)},
    {kPlain, vkEnter, Press(cmdEnter)},
    {kShift, vkEnter, Press(cmdEnter)},
    {kPlain, vkEscape, Press(cmdEscape)},
    {kPlain, vkTab, Press(cmdTab)},
    {kShift, vkTab, Press(cmdBackTab)},
    {kCtrl, 'J', CodeTemplates()},
};

// With Alt added, each of these selects columns.
constexpr Binding kSelectionKeys[] = {
    {kShift, vkUp, Select(cmdUp)},
    {kShift, vkDown, Select(cmdDown)},
    {kShift, vkLeft, Select(cmdLeft)},
    {kShift, vkRight, Select(cmdRight)},
    {kShift, vkPageUp, Select(cmdPageUp)},
    {kShift, vkPageDown, Select(cmdPageDown)},
    {kShift, vkHome, Select(cmdLineStart)},
    {kShift, vkEnd, Select(cmdLineEnd)},
    {kCtrlShift, vkLeft, Select(cmdWordLeft)},
    {kCtrlShift, vkRight, Select(cmdWordRight)},
    {kCtrlShift, vkPageUp, Select(cmdWindowTop)},
    {kCtrlShift, vkPageDown, Select(cmdWindowBottom)},
    {kCtrlShift, vkHome, Select(cmdTextStart)},
    {kCtrlShift, vkEnd, Select(cmdTextEnd)},
};

constexpr Binding kClassicSelectionKeys[] = {
    {kCtrlShift, vkPageUp, Select(cmdTextStart)},
    {kCtrlShift, vkPageDown, Select(cmdTextEnd)},
    {kCtrlShift, vkHome, Select(cmdWindowTop)},
    {kCtrlShift, vkEnd, Select(cmdWindowBottom)},
};

constexpr Binding kStandardKeys[] = {
    {kPlain, vkHome, Move(cmdLineStart), kAlways},
    {kPlain, vkEnd, Move(cmdLineEnd), kAlways},
    {kCtrl, vkOpenBracket, Move(cmdBracketForward)},
    {kCtrl, vkCloseBracket, Move(cmdBracketBackward)},
    {kAlt, vkBackspace, History(cmdUndo)},
    {kAltShift, vkBackspace, History(cmdRedo)},
    {kShift, vkDelete, Block(cmdCut)},
    {kCtrl, vkDelete, Block(cmdDeleteBlock)},
    {kShift, vkInsert, Block(cmdPaste)},
    {kCtrl, vkInsert, Block(cmdCopy)},
    {kCtrl, 'A', Block(cmdSelectAll)},
    {kPlain, vkInsert, Toggle(cmdOverwrite)},
    {kCtrl, vkBackspace, Delete(cmdWordLeft)},
    {kCtrlShift, 'G', Insert(cmdInsertSpecial)},
    {kCtrl, 'E', IncrementalSearch()},

    {kCtrl, 'F', Dialog(cmdFind), After(ksCtrlQ)},
    {kCtrl, 'A', Dialog(cmdReplace), After(ksCtrlQ)},
    {kCtrl, 'Y', Delete(cmdLineEnd), After(ksCtrlQ)},

    {kCtrl, 'O', kPrefix, Enters(ksCtrlO)},
    {kCtrl, 'G', Dialog(cmdGotoLine), After(ksCtrlO)},
    {kCtrl, 'L', Block(cmdSelectLine), After(ksCtrlO)},
    {kCtrl, 'U', Block(cmdToggleCase), After(ksCtrlO)},
};

// The second key of these chords may be typed with Ctrl still held.
constexpr Binding kBlockChordKeys[] = {
    {kPlain, 'B', Block(cmdMarkBlockBegin), After(ksCtrlK)}, {kPlain, 'C', Block(cmdCopyBlockToCaret), After(ksCtrlK)},
    {kPlain, 'E', Block(cmdLowerCaseWord), After(ksCtrlK)},  {kPlain, 'F', Block(cmdUpperCaseWord), After(ksCtrlK)},
    {kPlain, 'I', Block(cmdIndent), After(ksCtrlK)},         {kPlain, 'L', Block(cmdSelectLine), After(ksCtrlK)},
    {kPlain, 'N', Block(cmdUpperCase), After(ksCtrlK)},      {kPlain, 'O', Block(cmdLowerCase), After(ksCtrlK)},
    {kPlain, 'U', Block(cmdOutdent), After(ksCtrlK)},        {kPlain, 'K', Block(cmdMarkBlockEnd), After(ksCtrlK)},
    {kPlain, 'T', Block(cmdMarkWord), After(ksCtrlK)},       {kPlain, 'V', Block(cmdMoveBlockToCaret), After(ksCtrlK)},
    {kPlain, 'Y', Block(cmdEraseBlock), After(ksCtrlK)},

    {kPlain, 'B', Move(cmdBlockBegin), After(ksCtrlQ)},      {kPlain, 'C', Move(cmdTextEnd), After(ksCtrlQ)},
    {kPlain, 'D', Move(cmdLineEnd), After(ksCtrlQ)},         {kPlain, 'E', Move(cmdWindowTop), After(ksCtrlQ)},
    {kPlain, 'K', Move(cmdBlockEnd), After(ksCtrlQ)},        {kPlain, 'R', Move(cmdTextStart), After(ksCtrlQ)},
    {kPlain, 'S', Move(cmdLineStart), After(ksCtrlQ)},       {kPlain, 'T', Move(cmdWindowTop), After(ksCtrlQ)},
    {kPlain, 'U', Move(cmdWindowBottom), After(ksCtrlQ)},    {kPlain, 'X', Move(cmdWindowBottom), After(ksCtrlQ)},
};

void RegisterWithColumns(TRizoCommandTarget& edit, std::span<const Binding> bindings)
{
    for (const Binding& binding : bindings) {
        Register(edit, binding);
        Register(edit, {binding.Shift | kAlt, binding.Key, SelectColumns(binding.Does.Command)});
    }
}

} // namespace

void Register(TRizoCommandTarget& edit, const Binding& binding)
{
    TRizoKeyboardMethod handler;
    if (binding.Does.Method)
        handler = std::bind_front(binding.Does.Method, &edit);
    edit.KeyList.RegisterKey(binding.Key, binding.Shift, std::move(handler), binding.Does.Command, binding.Chord.State,
                             binding.Chord.NewState);
}

void Register(TRizoCommandTarget& edit, std::span<const Binding> bindings)
{
    for (const Binding& binding : bindings)
        Register(edit, binding);
}

void RegisterDigits(TRizoCommandTarget& edit, TShiftState shift, Verb verb, When chord)
{
    for (std::uint16_t key = '0'; key <= '9'; ++key)
        Register(edit, {shift, key, verb(key - '0'), chord});
}

void RegisterCommonKeys(TRizoCommandTarget& edit, TRizoKeyMapping mapping)
{
    Register(edit, kCommonKeys);
    RegisterSelectionKeys(edit, mapping);
    if (mapping != kmBrief)
        RegisterBookmarkKeys(edit);
}

void RegisterSelectionKeys(TRizoCommandTarget& edit, TRizoKeyMapping mapping)
{
    RegisterWithColumns(edit, kSelectionKeys);
    if (mapping == kmClassic)
        RegisterWithColumns(edit, kClassicSelectionKeys);
}

void RegisterBookmarkKeys(TRizoCommandTarget& edit)
{
    Register(edit, {kCtrl, 'K', kPrefix, Enters(ksCtrlK)});
    Register(edit, {kCtrl, 'Q', kPrefix, Enters(ksCtrlQ)});
    RegisterDigits(edit, kCtrlShift, ToggleBookMark);
    RegisterDigits(edit, kCtrl, GoToBookMark);
    for (const TShiftState shift : {kPlain, kCtrl}) {
        RegisterDigits(edit, shift, ToggleBookMark, After(ksCtrlK));
        RegisterDigits(edit, shift, GoToBookMark, After(ksCtrlQ));
    }
}

void RegisterStandardKeys(TRizoCommandTarget& edit)
{
    Register(edit, kStandardKeys);
    // On a layout that needs a modifier for the bracket, or has none, this is no key code and never fires.
    Register(edit, {kCtrl, edit.GetBracketKey(), FindBracket()});
}

void RegisterBlockChordKeys(TRizoCommandTarget& edit)
{
    for (const Binding& binding : kBlockChordKeys) {
        Register(edit, binding);
        Register(edit, {kCtrl, binding.Key, binding.Does, binding.Chord});
    }
}

} // namespace Rizokeymap
