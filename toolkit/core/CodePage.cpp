// The part of Strings.h that knows code page 1251: letter case, alphabetical order and Unicode.
#include "toolkit/core/Strings.h"

#include <algorithm>
#include <array>

namespace {

// Both in alphabetical order, so that a letter's place is also its rank in sorting.
constexpr std::string_view kUpperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГЃҐДЂЕЁЄЖЗЅИІЇЙЈКЌЛЉМНЊОПРСТЋУЎФХЦЧЏШЩЪЫЬЭЮЯ";
constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyzабвгѓґдђеёєжзѕиіїйјкќлљмнњопрстћуўфхцчџшщъыьэюя";
#ifndef __clang__ // the linter reads every literal as UTF-8
static_assert(kUpperLetters.size() == kLowerLetters.size() && kUpperLetters.back() == '\xDF',
              "narrow literals must be compiled to code page 1251");
#endif

constexpr unsigned kCodeCount = 256;
constexpr unsigned kFirstNationalCode = 0x80;

// The Unicode characters of the codes from kFirstNationalCode on.
constexpr std::wstring_view kNationalCharacters = L"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x98™љ›њќћџ"
                                                  L"\xA0ЎўЈ¤Ґ¦§Ё©Є«¬\xAD®Ї°±Ііґµ¶·ё№є»јЅѕї"
                                                  L"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
static_assert(kNationalCharacters.size() == kCodeCount - kFirstNationalCode);

constexpr unsigned CodeOf(char c)
{
    return static_cast<unsigned char>(c);
}

struct TCharacter
{
    char Upper;
    char Lower;
    int Rank; // letters follow everything else, and both cases of one rank alike
};

constexpr auto kCharacters = [] {
    std::array<TCharacter, kCodeCount> characters{};
    for (unsigned code = 0; code < kCodeCount; ++code)
        characters[code] = {static_cast<char>(code), static_cast<char>(code), static_cast<int>(code)};
    for (unsigned i = 0; i < kUpperLetters.size(); ++i) {
        const TCharacter letter{kUpperLetters[i], kLowerLetters[i], static_cast<int>(kCodeCount + i)};
        characters[CodeOf(letter.Upper)] = letter;
        characters[CodeOf(letter.Lower)] = letter;
    }
    return characters;
}();

template <class Result, class Text, class Mapping>
Result Mapped(Text text, Mapping mapping)
{
    Result result(text.size(), 0);
    std::ranges::transform(text, result.begin(), mapping);
    return result;
}

template <class Ranking>
int CompareBy(std::string_view a, std::string_view b, Ranking rank)
{
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, rank, rank);
    return inA == a.end() || inB == b.end() ? Length(a) - Length(b) : rank(*inA) - rank(*inB);
}

} // namespace

char AnsiUpCase(char c)
{
    return kCharacters[CodeOf(c)].Upper;
}

char AnsiLoCase(char c)
{
    return kCharacters[CodeOf(c)].Lower;
}

AnsiString UpperCase(std::string_view text)
{
    return Mapped<AnsiString>(text, UpCase);
}

AnsiString AnsiUpperCase(std::string_view text)
{
    return Mapped<AnsiString>(text, AnsiUpCase);
}

AnsiString AnsiLowerCase(std::string_view text)
{
    return Mapped<AnsiString>(text, AnsiLoCase);
}

int CompareText(std::string_view a, std::string_view b)
{
    return CompareBy(a, b, [](char c) { return static_cast<int>(CodeOf(UpCase(c))); });
}

int AnsiCompareText(std::string_view a, std::string_view b)
{
    return CompareBy(a, b, [](char c) { return kCharacters[CodeOf(c)].Rank; });
}

bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

bool AnsiSameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

bool StartsWithText(std::string_view text, std::string_view prefix)
{
    return SameText(text.substr(0, prefix.size()), prefix);
}

wchar_t AnsiToWide(char c)
{
    const unsigned code = CodeOf(c);
    return code < kFirstNationalCode ? static_cast<wchar_t>(code) : kNationalCharacters[code - kFirstNationalCode];
}

char WideToAnsi(wchar_t c)
{
    if (static_cast<unsigned>(c) < kFirstNationalCode)
        return static_cast<char>(c);
    const auto index = kNationalCharacters.find(c);
    return index == std::wstring_view::npos ? '?' : static_cast<char>(kFirstNationalCode + index);
}

std::wstring AnsiToWide(std::string_view text)
{
    return Mapped<std::wstring>(text, [](char c) { return AnsiToWide(c); });
}

AnsiString WideToAnsi(std::wstring_view text)
{
    return Mapped<AnsiString>(text, [](wchar_t c) { return WideToAnsi(c); });
}
