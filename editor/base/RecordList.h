// A growable array of records kept by value, whose every index is checked.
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
    int GetCount() const { return static_cast<int>(records_.size()); }
    bool IsEmpty() const { return records_.empty(); }

    // Keeps the memory, so that a list that is emptied again and again allocates once.
    void SetCount(int count) { records_.resize(static_cast<std::size_t>(std::max(count, 0))); }

    int GetCapacity() const { return static_cast<int>(records_.capacity()); }

    // Never drops a record.
    void SetCapacity(int capacity)
    {
        if (capacity < GetCapacity())
            records_.shrink_to_fit();
        records_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    }

    Record& Get(int index) { return records_.begin()[Checked(index)]; }
    const Record& Get(int index) const { return records_.begin()[Checked(index)]; }
    const Record& GetLast() const { return Get(GetCount() - 1); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    int Add(Record record = {})
    {
        if (GetCount() == GetCapacity())
            Grow();
        records_.push_back(std::move(record));
        return GetCount() - 1;
    }

    void Delete(int index) { records_.erase(records_.begin() + Checked(index)); }
    void DeleteLast() { Delete(GetCount() - 1); }

    // Releases the memory too.
    void Clear() { records_ = std::vector<Record>{}; }

private:
    void Grow() { SetCapacity(GrownCapacity(GetCapacity())); }

    [[noreturn]] static void Error(int index)
    {
        throw Exception{Format(LoadResString(Rizoconsts::SListIndexError), index)};
    }

    int Checked(int index) const
    {
        if (index < 0 || index >= GetCount())
            Error(index);
        return index;
    }

    std::vector<Record> records_;
};
