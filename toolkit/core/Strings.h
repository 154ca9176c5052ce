// Strings of 8-bit characters in code page 1251. Nothing here depends on the system's locale.
//
// The routines whose names begin with Ansi know the Cyrillic letters; their plain namesakes fold only A to Z, which
// is what identifiers and keywords need.
#pragma once

#include "toolkit/core/Format.h" // IWYU pragma: export
#include "toolkit/core/Set.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using AnsiString = std::string;

inline constexpr std::string_view kLineBreak = "\r\n";

constexpr int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

// Case

constexpr char UpCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LoCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char AnsiUpCase(char c);
char AnsiLoCase(char c);

AnsiString UpperCase(std::string_view text);
AnsiString AnsiUpperCase(std::string_view text);
AnsiString AnsiLowerCase(std::string_view text);

// Comparison: negative when a sorts before b, zero when they are equal.

int CompareText(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b); // in the order of the Russian alphabet
bool SameText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
bool StartsWithText(std::string_view text, std::string_view prefix);

// Trimming drops blanks and control characters. The result points into the argument.

std::string_view Trim(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);

// Splitting. The views point into the argument.

// The longest runs of characters that are not delimiters.
std::vector<std::string_view> SplitWords(std::string_view text, const TCharSet& delimiters);
// A line ends in CR LF, CR or LF; a break at the very end opens no further line.
std::vector<std::string_view> SplitLines(std::string_view text);
// Items are separated by commas or blanks, unless in double quotes; within those, two quotes stand for one.
std::vector<AnsiString> SplitCommaText(std::string_view text);

// Cuts the text to fit the buffer and terminates it.
void CopyText(std::span<char> buffer, std::string_view text);

// Every occurrence, left to right.
AnsiString ReplaceStr(std::string_view text, std::string_view search, std::string_view replacement);

// Numbers. A text converts only as a whole, blanks around it and a sign aside, and only if the value fits.

AnsiString IntToStr(std::int64_t value);
AnsiString IntToHex(std::uint64_t value, int minDigits); // upper case
std::optional<std::int64_t> TryStrToInt64(std::string_view text, int base = 10);
std::optional<int> TryStrToInt(std::string_view text, int base = 10);
int StrToIntDef(std::string_view text, int fallback);
int StrToInt(std::string_view text); // throws EConvertError

// The decimal separator is always a point.
AnsiString FloatToStr(long double value, int significantDigits = 15);
std::optional<long double> TryStrToFloat(std::string_view text);

// Unicode. What code page 1251 lacks becomes a question mark.

wchar_t AnsiToWide(char c);
char WideToAnsi(wchar_t c);
std::wstring AnsiToWide(std::string_view text);
AnsiString WideToAnsi(std::wstring_view text);
