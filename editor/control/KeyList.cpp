#include "editor/control/KeyList.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

auto SortKey(std::uint16_t key, TShiftState shift, TRizoKeyState state)
{
    return std::tuple{key, shift.ToBits(), state};
}

auto SortKeyOf(const TRizoKeyData& binding)
{
    return SortKey(binding.Key, binding.Shift, binding.State);
}

} // namespace

const TRizoKeyData& TRizoKeyList::RegisterKey(std::uint16_t key, TShiftState shift, TRizoKeyboardMethod handler,
                                              TRizoCommand command, TRizoKeyState state, TRizoKeyState newState)
{
    const auto wanted = SortKey(key, shift, state);
    auto place = std::ranges::lower_bound(bindings_, wanted, {}, SortKeyOf);
    if (place != bindings_.end() && SortKeyOf(*place) == wanted)
        place = bindings_.erase(place);
    return *bindings_.insert(place, {key, shift, state, newState, std::move(handler), command});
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
        bindings_.erase(bindings_.begin() + index);
}

int TRizoKeyList::FindKeyIndex(std::uint16_t key, TShiftState shift, TRizoKeyState state) const
{
    for (const auto& wanted : {SortKey(key, shift, std::max(state, ksAny)), SortKey(key, shift, ksAny)}) {
        const auto found = std::ranges::lower_bound(bindings_, wanted, {}, SortKeyOf);
        if (found != bindings_.end() && SortKeyOf(*found) == wanted)
            return static_cast<int>(found - bindings_.begin());
    }
    return -1;
}

const TRizoKeyData* TRizoKeyList::FindKeyData(std::uint16_t key, TShiftState shift, TRizoKeyState state) const
{
    const int index = FindKeyIndex(key, shift, state);
    return index < 0 ? nullptr : &bindings_[index];
}
