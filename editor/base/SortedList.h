// A vector that keeps its items in order and finds them by binary search.
//
// Order is a function object that compares three ways, the list's item first. To search by key it
// also takes (item, key); the order of the keys must agree with that of the items.
#pragma once

#include "editor/base/ListSupport.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/StringList.h"

#include <algorithm>
#include <compare>
#include <type_traits>
#include <utility>
#include <vector>

template <class Item, class Order = std::compare_three_way>
class TRizoSortedList
{
public:
    TDuplicates Duplicates = dupIgnore;

    bool GetSorted() const { return sorted_; }

    // An unsorted list keeps the order of arrival and is searched from the front.
    void SetSorted(bool sorted)
    {
        if (std::exchange(sorted_, sorted) != sorted && sorted)
            Sort();
    }

    int GetCount() const { return static_cast<int>(items_.size()); }

    // Whoever changes what an item is ordered by keeps the order, or calls Sort.
    Item& operator[](int index) { return begin()[Checked(index, GetCount())]; }
    const Item& operator[](int index) const { return begin()[Checked(index, GetCount())]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Gives the index of the item, or of the equal one that was kept in its place.
    int Add(Item item)
    {
        const auto [found, index] = sorted_ ? Find(item) : TListSearch{false, GetCount()};
        if (found && Duplicates == dupError) {
            constexpr std::string_view kMessage = "List does not allow duplicates ($0%x)";
            if constexpr (std::is_integral_v<Item>)
                throw EListError{Format(kMessage, item)};
            else
                throw EListError{Format(kMessage, index)};
        }
        if (!found || Duplicates == dupAccept)
            items_.insert(begin() + index, std::move(item));
        return index;
    }

    // A sorted list chooses the place itself.
    void Insert(int index, Item item)
    {
        if (sorted_)
            Add(std::move(item));
        else
            items_.insert(begin() + Checked(index, GetCount() + 1), std::move(item));
    }

    // Gives the index that the item had, or -1.
    int Remove(const Item& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index;
    }

    void Delete(int index) { items_.erase(begin() + Checked(index, GetCount())); }

    // Deletes the items from first up to, but not including, last.
    void DeleteRange(int first, int last)
    {
        CheckListIndex(last, GetCount() + 1);
        items_.erase(begin() + Checked(first, last + 1), begin() + last);
    }

    void Clear() { items_.clear(); }

    TListSearch Find(const Item& item) const { return FindByKey(item); }

    // Of several equal items, the leftmost is found. A sorted list that misses gives the place where the key belongs;
    // an unsorted one has no such place, and gives -1.
    template <class Key>
    TListSearch FindByKey(const Key& key) const
    {
        const auto equals = [&](const Item& item) { return std::is_eq(CompareByKey(item, key)); };
        if (!sorted_) {
            const auto place = std::find_if(begin(), end(), equals);
            return place != end() ? TListSearch{true, static_cast<int>(place - begin())} : TListSearch{false, -1};
        }
        const auto precedes = [&](const Item& item) { return std::is_lt(CompareByKey(item, key)); };
        const auto place = std::partition_point(begin(), end(), precedes);
        return {place != end() && equals(*place), static_cast<int>(place - begin())};
    }

    // The equal item; else the last one before the key; else index 0.
    template <class Key>
    TListSearch FindNearest(const Key& key) const
    {
        const auto [found, index] = FindByKey(key);
        if (found || !sorted_)
            return {found, index};
        return {false, std::max(index - 1, 0)};
    }

    int IndexOf(const Item& item) const { return IndexOfKey(item); }

    template <class Key>
    int IndexOfKey(const Key& key) const
    {
        const auto [found, index] = FindByKey(key);
        return found ? index : -1;
    }

    void Sort()
    {
        const auto less = [](const Item& a, const Item& b) { return std::is_lt(Compare(a, b)); };
        if (!std::is_sorted(begin(), end(), less))
            std::sort(begin(), end(), less);
    }

protected:
    static auto Compare(const Item& a, const Item& b) { return Order{}(a, b); }
    static auto CompareByKey(const Item& item, const auto& key) { return Order{}(item, key); }

    std::vector<Item>& Items() { return items_; }

private:
    static int Checked(int index, int count)
    {
        CheckListIndex(index, count);
        return index;
    }

    std::vector<Item> items_;
    bool sorted_ = true;
};
