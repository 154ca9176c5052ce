// A growable array of records kept by value, whose every index is checked.
//
// The storage holds one record more than the capacity, so that the first free record, which Get(GetCount()) names, is
// always there to be written before SetCount takes it in. Free records are kept empty, so that a deleted record
// releases what it owns at once.
#pragma once

#include "editor/base/ListSupport.h"
#include "editor/base/Messages.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Format.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class Record>
class TRizoRecordList
{
public:
    int GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    // Keeps the memory, so that a list that is emptied again and again allocates once. The records that it takes in
    // are as Get(GetCount()) and those after it left them.
    void SetCount(int count)
    {
        count = std::max(count, 0);
        if (count > GetCapacity())
            Resize(std::max(count, GrownCapacity(GetCapacity())));
        for (int index = count; index < count_; ++index)
            records_[index] = Record{};
        count_ = count;
    }

    int GetCapacity() const { return static_cast<int>(records_.size()) - 1; }

    // Never drops a record.
    void SetCapacity(int capacity)
    {
        capacity = std::max(capacity, count_);
        if (capacity != GetCapacity())
            Resize(capacity);
    }

    // The index GetCount() names the first free record.
    Record& Get(int index) { return records_[Checked(index, count_ + 1)]; }
    const Record& Get(int index) const { return records_[Checked(index, count_ + 1)]; }
    const Record& GetLast() const { return records_[Checked(count_ - 1, count_)]; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.begin() + count_; }

    int Add(Record record = {})
    {
        if (count_ == GetCapacity())
            Resize(GrownCapacity(GetCapacity()));
        records_[count_] = std::move(record);
        return count_++;
    }

    void Delete(int index)
    {
        const auto first = records_.begin() + Checked(index, count_);
        std::move(first + 1, records_.begin() + count_, first);
        records_[--count_] = Record{};
    }
    void DeleteLast() { Delete(count_ - 1); }

    // Releases the memory too.
    void Clear()
    {
        records_ = std::vector<Record>(1);
        count_ = 0;
    }

private:
    void Resize(int capacity)
    {
        const bool shrinks = capacity < GetCapacity();
        records_.resize(static_cast<std::size_t>(capacity) + 1);
        if (shrinks)
            records_.shrink_to_fit();
    }

    [[noreturn]] static void Error(int index)
    {
        throw Exception{Format(LoadResString(Rizoconsts::SListIndexError), index)};
    }

    // Below `end`.
    static int Checked(int index, int end)
    {
        if (index < 0 || index >= end)
            Error(index);
        return index;
    }

    std::vector<Record> records_ = std::vector<Record>(1);
    int count_ = 0;
};
