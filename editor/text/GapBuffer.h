// A sequence whose free room sits where it was last changed, so that inserting or deleting near the
// previous change costs the same however long the sequence is. Callers keep indexes in range.
#pragma once

#include "editor/base/ListSupport.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class Item>
class TGapBuffer
{
public:
    int GetCount() const { return GetCapacity() - gapLength_; }
    int GetCapacity() const { return static_cast<int>(slots_.size()); }

    // Never drops an item.
    void SetCapacity(int capacity)
    {
        const int count = GetCount();
        std::vector<Item> slots(static_cast<std::size_t>(std::max(capacity, count)));
        std::move(Slot(0), Slot(gapStart_), slots.begin());
        std::move_backward(Slot(gapStart_ + gapLength_), slots_.end(), slots.end());
        slots_ = std::move(slots);
        gapLength_ = GetCapacity() - count;
    }

    Item& operator[](int index) { return slots_[SlotOf(index)]; }
    const Item& operator[](int index) const { return slots_[SlotOf(index)]; }

    void Insert(int index, Item item)
    {
        if (gapLength_ == 0)
            SetCapacity(GrownCapacity(GetCapacity()));
        MoveGapTo(index);
        *Slot(gapStart_++) = std::move(item);
        --gapLength_;
    }

    void Delete(int index)
    {
        MoveGapTo(index);
        // Moved out rather than overwritten: a string that is assigned to keeps its memory.
        [[maybe_unused]] const Item deleted = std::move(*Slot(gapStart_ + gapLength_++));
    }

private:
    auto Slot(int slot) { return slots_.begin() + slot; }
    std::size_t SlotOf(int index) const
    {
        return static_cast<std::size_t>(index < gapStart_ ? index : index + gapLength_);
    }

    void MoveGapTo(int index)
    {
        if (gapLength_ > 0) {
            const int gapEnd = gapStart_ + gapLength_;
            if (index < gapStart_)
                std::move_backward(Slot(index), Slot(gapStart_), Slot(gapEnd));
            else
                std::move(Slot(gapEnd), Slot(index + gapLength_), Slot(gapStart_));
        }
        gapStart_ = index;
    }

    std::vector<Item> slots_;
    int gapStart_ = 0;
    int gapLength_ = 0;
};
