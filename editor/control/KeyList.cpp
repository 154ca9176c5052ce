#include "editor/control/KeyList.h"

#include "editor/base/Keyboard.h"

#include <tuple>
#include <utility>

std::strong_ordering TKeyOrder::operator()(const TRizoKeyData& a, const TRizoKeyData& b) const
{
    using Rizoutils::ShiftToInt;
    return std::tuple{a.Key, ShiftToInt(a.Shift), a.State} <=> std::tuple{b.Key, ShiftToInt(b.Shift), b.State};
}

const TRizoKeyData& TRizoKeyList::RegisterKey(std::uint16_t key, TShiftState shift, TRizoKeyboardMethod handler,
                                              TRizoCommand command, TRizoKeyState state, TRizoKeyState newState)
{
    Remove({key, shift, state});
    return (*this)[Add({key, shift, state, newState, std::move(handler), command})];
}

const TRizoKeyData& TRizoKeyList::RegisterAllKey(std::uint16_t key, TShiftState shift, TRizoKeyboardMethod handler,
                                                 TRizoCommand command)
{
    return RegisterKey(key, shift, std::move(handler), command, ksAny, ksBase);
}

const TRizoKeyData& TRizoKeyList::RegisterSimpleKey(std::uint16_t key, TShiftState shift, TRizoKeyboardMethod handler,
                                                    TRizoCommand command)
{
    return RegisterKey(key, shift, std::move(handler), command, ksBase, ksBase);
}

void TRizoKeyList::UnregisterKey(std::uint16_t key, TShiftState shift, TRizoKeyState state)
{
    if (const int index = FindKeyIndex(key, shift, state); index >= 0)
        Delete(index);
}

int TRizoKeyList::FindKeyIndex(std::uint16_t key, TShiftState shift, TRizoKeyState state) const
{
    const int exact = state >= ksBase ? IndexOf({key, shift, state}) : -1;
    return exact >= 0 ? exact : IndexOf({key, shift, ksAny});
}

const TRizoKeyData* TRizoKeyList::FindKeyData(std::uint16_t key, TShiftState shift, TRizoKeyState state) const
{
    const int index = FindKeyIndex(key, shift, state);
    return index < 0 ? nullptr : &(*this)[index];
}
