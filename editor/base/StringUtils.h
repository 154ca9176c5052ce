// String routines that the whole editor library shares. Positions count from 1, and 0 means "not found".
#pragma once

#include "toolkit/core/Strings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Rizoutils {

// The first occurrence that begins at or after startPos, and the last that begins at or before it.
int FindPos(std::string_view subStr, std::string_view s, int startPos);
int FindBackPos(std::string_view subStr, std::string_view s, int startPos);

// The difference of the first two codes that differ, else of the lengths. CompareTextEx folds the Latin letters.
int CompareStrEx(std::string_view s, std::string_view key);
int CompareTextEx(std::string_view s, std::string_view key);

inline bool InDelimSet(char c, const TCharSet& set)
{
    return set.Contains(c);
}

// The position of the first character that is not a blank; one past the end when there is none.
int GetFirstValidChar(std::string_view s);

// Pads s with blanks to the given length.
void AddTrailSpaces(AnsiString& s, int len);

// Without up to two final CR or LF characters.
AnsiString RemoveLastLineEnd(std::string_view s);

AnsiString ExludeCharSet(std::string_view s, const TCharSet& set);

// Without blanks, control characters and word delimiters at either end.
AnsiString TrimWord(std::string_view s);

// Without trailing blanks and control characters; kObjectChar stays.
AnsiString TrimRightEx(std::string_view s);

// Both kinds of quote count, and the two ends need not agree.
AnsiString AddQuotes(std::string_view s);
AnsiString RemoveQuotes(std::string_view s);

// Two upper-case digits for each byte. Decoding takes any characters without complaint and drops an odd last one.
AnsiString StringToHex(std::string_view s);
AnsiString HexToString(std::string_view s);

void FillWord(std::uint16_t value, std::span<std::uint16_t> dest);

// Without a source the string only takes the length.
void SetWideString(std::wstring& w, const wchar_t* source, int len);

// With a final backslash, unless it is empty.
AnsiString AddSlash(std::string_view s);

// With backslashes in place of slashes.
AnsiString ChangeSlashes(std::string_view s);

} // namespace Rizoutils
