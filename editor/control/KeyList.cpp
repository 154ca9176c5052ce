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
    const auto equal = std::ranges::equal_range(bindings_, SortKey(key, shift, state), {}, SortKeyOf);
    const auto place = bindings_.erase(equal.begin(), equal.end());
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
    for (const TRizoKeyState wanted : {std::max(state, ksAny), ksAny}) {
        if (const auto found = std::ranges::equal_range(bindings_, SortKey(key, shift, wanted), {}, SortKeyOf))
            return static_cast<int>(found.begin() - bindings_.begin());
    }
    return -1;
}

const TRizoKeyData* TRizoKeyList::FindKeyData(std::uint16_t key, TShiftState shift, TRizoKeyState state) const
{
    const int index = FindKeyIndex(key, shift, state);
    return index < 0 ? nullptr : &bindings_[index];
}
