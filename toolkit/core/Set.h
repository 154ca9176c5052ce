// Sets that are plain values: of the members of an enumeration, and of 8-bit characters.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Member n of the enumeration is bit n, so the enumeration's values must lie in 0..63.
template <class Enum>
class TSet
{
public:
    constexpr TSet() = default;

    constexpr TSet(std::initializer_list<Enum> members)
    {
        for (const Enum member : members)
            Include(member);
    }

    static constexpr TSet FromBits(std::uint64_t bits)
    {
        TSet set;
        set.bits_ = bits;
        return set;
    }

    constexpr std::uint64_t ToBits() const { return bits_; }

    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr bool Contains(Enum member) const { return (bits_ & BitOf(member)) != 0; }
    constexpr bool ContainsAny(TSet other) const { return (bits_ & other.bits_) != 0; }

    constexpr void Include(Enum member) { bits_ |= BitOf(member); }
    constexpr void Exclude(Enum member) { bits_ &= ~BitOf(member); }
    constexpr void Set(Enum member, bool included) { included ? Include(member) : Exclude(member); }

    friend constexpr TSet operator|(TSet a, TSet b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr TSet operator&(TSet a, TSet b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint64_t BitOf(Enum member) { return std::uint64_t{1} << static_cast<unsigned>(member); }

    std::uint64_t bits_ = 0;
};

class TCharSet
{
public:
    constexpr TCharSet() = default;

    constexpr explicit TCharSet(std::string_view members)
    {
        for (const char member : members)
            Include(member);
    }

    // Both ends included, ordered by their codes 0..255.
    static constexpr TCharSet Range(char first, char last)
    {
        TCharSet set;
        for (unsigned code = CodeOf(first); code <= CodeOf(last); ++code)
            set.Include(static_cast<char>(code));
        return set;
    }

    constexpr bool IsEmpty() const { return *this == TCharSet{}; }
    constexpr bool Contains(char c) const { return (words_[CodeOf(c) / kWordBits] & BitOf(c)) != 0; }

    constexpr void Include(char c) { words_[CodeOf(c) / kWordBits] |= BitOf(c); }
    constexpr void Exclude(char c) { words_[CodeOf(c) / kWordBits] &= ~BitOf(c); }

    friend constexpr TCharSet operator|(TCharSet a, const TCharSet& b)
    {
        for (unsigned i = 0; i < kWordCount; ++i)
            a.words_[i] |= b.words_[i];
        return a;
    }

    friend constexpr TCharSet operator~(TCharSet set)
    {
        for (std::uint32_t& word : set.words_)
            word = ~word;
        return set;
    }

    friend constexpr TCharSet operator-(const TCharSet& a, const TCharSet& b) { return ~(~a | b); }
    friend constexpr bool operator==(const TCharSet&, const TCharSet&) = default;

private:
    static constexpr unsigned kWordBits = 32;
    static constexpr unsigned kWordCount = 256 / kWordBits;

    static constexpr unsigned CodeOf(char c) { return static_cast<unsigned char>(c); }
    static constexpr std::uint32_t BitOf(char c) { return std::uint32_t{1} << (CodeOf(c) % kWordBits); }

    std::array<std::uint32_t, kWordCount> words_{};
};
