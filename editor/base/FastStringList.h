// A sorted table of words, each with a value, that is searched by the beginning of a text without copying it.
//
// Only the Latin letters are folded. With WithSpaces an entry may run on beyond the word that is looked up
// ("end if"), as long as it does not end inside an identifier of the text.
#pragma once

#include "editor/base/CharSets.h"
#include "editor/base/ListSupport.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Strings.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

template <class Value>
class TFastStringList
{
public:
    struct TEntry
    {
        AnsiString Word;
        Value Object;
    };

    explicit TFastStringList(bool caseSensitive) : caseSensitive_{caseSensitive} {}

    bool WithSpaces = false;

    bool GetCaseSensitive() const { return caseSensitive_; }

    void SetCaseSensitive(bool caseSensitive)
    {
        if (std::exchange(caseSensitive_, caseSensitive) != caseSensitive)
            std::stable_sort(entries_.begin(), entries_.end(),
                             [this](const TEntry& a, const TEntry& b) { return Compare(a.Word, b.Word) < 0; });
    }

    int GetCount() const { return static_cast<int>(entries_.size()); }

    const TEntry& operator[](int index) const
    {
        CheckListIndex(index, GetCount());
        return entries_.begin()[index];
    }

    // A word that is there already takes the new value. Gives the word's index.
    int Add(std::string_view word, Value value)
    {
        const auto [found, index] = Find(word);
        if (found)
            entries_.begin()[index].Object = std::move(value);
        else
            entries_.insert(entries_.begin() + index, TEntry{AnsiString{word}, std::move(value)});
        return index;
    }

    // The entry that equals the whole word.
    TListSearch Find(std::string_view word) const
    {
        const auto place = std::partition_point(entries_.begin(), entries_.end(),
                                                [&](const TEntry& entry) { return Compare(entry.Word, word) < 0; });
        return {place != entries_.end() && Compare(place->Word, word) == 0, static_cast<int>(place - entries_.begin())};
    }

    // The first entry that matches a text whose first word is keyLen long.
    TListSearch FindEx(std::string_view text, int keyLen) const
    {
        const std::string_view key = Prefix(text, keyLen);
        const TListSearch exact = Find(key);
        if (exact.Found || !WithSpaces)
            return exact;
        const int longer = NextMatch(text, key, exact.Index);
        return longer < 0 ? exact : TListSearch{true, longer};
    }

    // After a successful FindEx, given its index and keyLen: moves both to the longest entry that matches the text.
    void FindLastEx(std::string_view text, int& index, int& len) const
    {
        const std::string_view key = Prefix(text, len);
        for (int next = index; next >= 0; next = NextMatch(text, key, next + 1))
            index = next;
        len = Length((*this)[index].Word);
    }

private:
    static std::string_view Prefix(std::string_view text, int length)
    {
        return text.substr(0, static_cast<std::size_t>(length));
    }

    int Compare(std::string_view a, std::string_view b) const
    {
        return caseSensitive_ ? CompareStr(a, b) : CompareText(a, b);
    }

    bool Begins(std::string_view text, std::string_view prefix) const
    {
        return Compare(prefix, text.substr(0, prefix.size())) == 0;
    }

    // Entries that begin with the key stand together, so the walk ends at the first that does not. -1 for none.
    int NextMatch(std::string_view text, std::string_view key, int from) const
    {
        for (int index = from; index < GetCount() && Begins((*this)[index].Word, key); ++index) {
            const AnsiString& word = (*this)[index].Word;
            if (Begins(text, word) && (word.size() == text.size() || !Rizoconsts::ValueSet.Contains(text[word.size()])))
                return index;
        }
        return -1;
    }

    std::vector<TEntry> entries_;
    bool caseSensitive_;
};
