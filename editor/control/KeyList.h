// An editor's key bindings. A key is looked up together with the chord state that the key before it left: a binding
// for exactly that state wins over one for any state. There is at most one binding per key, modifiers and state.
#pragma once

#include "editor/base/SortedList.h"
#include "editor/control/Commands.h"
#include "toolkit/controls/Input.h"

#include <cstdint>
#include <functional>

using TRizoKeyState = std::int8_t;

constexpr TRizoKeyState ksAny = -1;
constexpr TRizoKeyState ksBase = 0;

using TRizoKeyboardMethod = std::function<void(TRizoCommand)>;

struct TRizoKeyData
{
    std::uint16_t Key;
    TShiftState Shift;
    TRizoKeyState State;
    TRizoKeyState NewState = ksBase;
    TRizoKeyboardMethod Handler{}; // empty for the first key of a chord
    TRizoCommand Command = 0;
};

// By key, modifiers and state.
struct TKeyOrder
{
    std::strong_ordering operator()(const TRizoKeyData& a, const TRizoKeyData& b) const;
};

// References and indexes hold until the list next changes. A handler may change it, so call a copy of the binding.
class TRizoKeyList : public TRizoSortedList<TRizoKeyData, TKeyOrder>
{
public:
    // Each replaces the binding that has the same key, modifiers and state.
    const TRizoKeyData& RegisterKey(std::uint16_t key, TShiftState shift, TRizoKeyboardMethod handler,
                                    TRizoCommand command, TRizoKeyState state, TRizoKeyState newState);
    const TRizoKeyData& RegisterAllKey(std::uint16_t key, TShiftState shift, TRizoKeyboardMethod handler,
                                       TRizoCommand command);
    const TRizoKeyData& RegisterSimpleKey(std::uint16_t key, TShiftState shift, TRizoKeyboardMethod handler,
                                          TRizoCommand command);

    // Removes the binding that applies, which may be the one for any state.
    void UnregisterKey(std::uint16_t key, TShiftState shift, TRizoKeyState state);

    // -1 or null when no binding applies.
    int FindKeyIndex(std::uint16_t key, TShiftState shift, TRizoKeyState state) const;
    const TRizoKeyData* FindKeyData(std::uint16_t key, TShiftState shift, TRizoKeyState state) const;
};
