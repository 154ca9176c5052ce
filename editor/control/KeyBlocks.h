// The notation that key maps are written in, and the blocks of bindings that several maps share. A row reads
//
//     {modifiers, key, what it does, when}
//
// and a later row replaces an earlier one for the same keys and chord state.
#pragma once

#include "editor/control/CommandTarget.h"

#include <cstdint>
#include <span>

namespace Rizokeymap {

enum : TRizoKeyState {
    ksCtrlK = 1,
    ksCtrlQ,
    ksCtrlO,
    ksAltJ,
    ksMarkingStream,
    ksMarkingColumns,
    ksHomeOrEnd,
    ksCtrlX,
};

constexpr TShiftState kPlain{};
constexpr TShiftState kShift{ssShift};
constexpr TShiftState kCtrl{ssCtrl};
constexpr TShiftState kAlt{ssAlt};
constexpr TShiftState kCtrlShift{ssCtrl, ssShift};
constexpr TShiftState kAltShift{ssAlt, ssShift};
constexpr TShiftState kCtrlAlt{ssCtrl, ssAlt};

// The system's virtual-key codes. Those of letters and digits are their characters.
enum : std::uint16_t {
    vkBackspace = 8,
    vkTab = 9,
    vkEnter = 13,
    vkEscape = 27,
    vkPageUp = 33,
    vkPageDown = 34,
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkInsert = 45,
    vkDelete = 46,
    vkPadStar = 106,
    vkPadPlus = 107,
    vkPadMinus = 109,
    vkF3 = 114,
    vkF5 = 116,
    vkF6 = 117,
    vkF9 = 120,
    vkF10 = 121,
    vkOpenBracket = 219,
    vkCloseBracket = 221,
};

using Handler = void (TRizoCommandTarget::*)(TRizoCommand);

struct Action
{
    Handler Method = nullptr;
    TRizoCommand Command = 0;
};

// Spells an action as a call: Move(cmdUp).
struct Verb
{
    Handler Method;

    constexpr Action operator()(TRizoCommand command = 0) const { return {Method, command}; }
};

constexpr Verb Move{&TRizoCommandTarget::Navigate};
constexpr Verb Select{&TRizoCommandTarget::SelectStreamBlock};
constexpr Verb SelectColumns{&TRizoCommandTarget::SelectSquareBlock};
constexpr Verb Press{&TRizoCommandTarget::ProcessKey};
constexpr Verb Insert{&TRizoCommandTarget::InsertStr};
constexpr Verb Delete{&TRizoCommandTarget::DeleteStr};
constexpr Verb Block{&TRizoCommandTarget::ProcessBlock};
constexpr Verb History{&TRizoCommandTarget::UndoOrRedo};
constexpr Verb Toggle{&TRizoCommandTarget::Toggle};
constexpr Verb Dialog{&TRizoCommandTarget::ExecuteDialog};
constexpr Verb Again{&TRizoCommandTarget::FindNext};
constexpr Verb IncrementalSearch{&TRizoCommandTarget::InitIncrementalSearch};
constexpr Verb FindBracket{&TRizoCommandTarget::FindBracket};
constexpr Verb CodeTemplates{&TRizoCommandTarget::ShowCodeTemplates};
constexpr Verb ToggleBookMark{&TRizoCommandTarget::ToggleBookMark};
constexpr Verb GoToBookMark{&TRizoCommandTarget::GoToBookMark};
constexpr Action kPrefix{};

struct When
{
    TRizoKeyState State = ksBase;
    TRizoKeyState NewState = ksBase;
};

constexpr When kAlways{ksAny, ksBase};

constexpr When Enters(TRizoKeyState state)
{
    return {ksBase, state};
}

constexpr When After(TRizoKeyState state)
{
    return {state, ksBase};
}

constexpr When While(TRizoKeyState state)
{
    return {state, state};
}

struct Binding
{
    TShiftState Shift;
    std::uint16_t Key;
    Action Does;
    When Chord{};
};

void Register(TRizoCommandTarget& edit, const Binding& binding);
void Register(TRizoCommandTarget& edit, std::span<const Binding> bindings);

// Binds each digit key to the verb with its digit.
void RegisterDigits(TRizoCommandTarget& edit, TShiftState shift, Verb verb, When chord = {});

// What every map begins with: moving, typing and selecting, and the bookmarks unless the map has its own.
void RegisterCommonKeys(TRizoCommandTarget& edit, TRizoKeyMapping mapping);
void RegisterSelectionKeys(TRizoCommandTarget& edit, TRizoKeyMapping mapping);
void RegisterBookmarkKeys(TRizoCommandTarget& edit);
void RegisterStandardKeys(TRizoCommandTarget& edit);
void RegisterBlockChordKeys(TRizoCommandTarget& edit);

} // namespace Rizokeymap
