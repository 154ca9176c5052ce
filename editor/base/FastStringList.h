// A sorted table of words, each with a value, that is searched by the beginning of a text without copying it.
//
// Only the Latin letters are folded. With WithSpaces an entry may run on beyond the word that is looked up
// ("end if"), as long as it does not end inside an identifier of the text.
#pragma once

#include "editor/base/CharSets.h"
#include "editor/base/ListSupport.h"
#include "editor/base/StringUtils.h"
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

    explicit TFastStringList(bool caseSensitive)
        : caseSensitive_{caseSensitive}, compare_{caseSensitive ? Rizoutils::CompareStrEx : Rizoutils::CompareTextEx}
    {}

    bool WithSpaces = false;

    // The comparison is chosen once, by the constructor: a later change of this flag does not reach it.
    bool GetCaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive) { caseSensitive_ = caseSensitive; }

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
                                                [&](const TEntry& entry) { return compare_(entry.Word, word) < 0; });
        return {place != entries_.end() && compare_(place->Word, word) == 0,
                static_cast<int>(place - entries_.begin())};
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

    void FindLast(const AnsiString& text, int& index, int& len) const { FindLastEx(text, index, len); }

    // Compares an entry with as much of the text as it needs, and with len characters at least. When they are equal,
    // len becomes the entry's length.
    int CompareWithSpaces(int index, std::string_view text, int& len) const
    {
        const AnsiString& word = (*this)[index].Word;
        int compared = std::max(len, Length(word));
        if (compared < Length(text) && Rizoconsts::ValueSet.Contains(text[compared]))
            ++compared;
        const int order = compare_(word, Prefix(text, compared));
        if (order == 0)
            len = Length(word);
        return order;
    }

private:
    static std::string_view Prefix(std::string_view text, int length)
    {
        return text.substr(0, static_cast<std::size_t>(length));
    }

    // Entries that begin with the key stand together, so the walk ends at the first that does not. -1 for none.
    int NextMatch(std::string_view text, std::string_view key, int from) const
    {
        for (int index = from; index < GetCount(); ++index) {
            int len = Length(key);
            if (compare_(Prefix((*this)[index].Word, len), key) != 0)
                break;
            if (CompareWithSpaces(index, text, len) == 0)
                return index;
        }
        return -1;
    }

    std::vector<TEntry> entries_;
    bool caseSensitive_;
    int (*compare_)(std::string_view, std::string_view);
};
