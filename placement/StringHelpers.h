// Words and scrambling, for the texts in which placements and stored values are kept.
#pragma once

#include "toolkit/core/Strings.h"

#include <string_view>

// As the fallback of a read, it tells a value that is missing from one that is empty: no store can hold it.
inline constexpr std::string_view kMissingValue{"\0", 1};

// A word is a longest run of characters that are not delimiters. Words and positions count from 1; a word that does
// not exist is empty and has position 0.
int WordCount(std::string_view text, const TCharSet& delimiters);
int WordPosition(int number, std::string_view text, const TCharSet& delimiters);
std::string_view ExtractWord(int number, std::string_view text, const TCharSet& delimiters);

// Each byte is combined with a byte of the key and becomes two lower-case hexadecimal digits. This hides a text from
// a glance, no more.
AnsiString XorEncode(std::string_view key, std::string_view text);
// A pair that is no number counts as 0x20.
AnsiString XorDecode(std::string_view key, std::string_view digits);
