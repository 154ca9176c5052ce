// Bytes of memory as the text of a value, and back. Numbers are little-endian.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

// Both are in the order of the dialogs' lists.
enum TValueType : std::uint8_t { vtByte, vtWord, vtDWord, vtFloat, vtDouble, vtAnsiString, vtUnicodeString };
enum TRadix : std::uint8_t { rxBinary, rxOctal, rxDecimal, rxHex };

constexpr bool HasRadix(TValueType type)
{
    return type <= vtDWord;
}

struct TValueFormat
{
    TValueType Type = vtByte;
    TRadix Radix = rxHex;
};

inline constexpr size_t kMaxValueLength = 255;

// The first value in the bytes; empty when they are too few for one.
AnsiString FormatValue(std::span<const BYTE> bytes, TValueFormat format);

// A string gets no terminator. Numbers are separated by white space, and an integer is cut to the width of its type.
// Gives nothing for a text of more than kMaxValueLength characters, or one with a number that can't be read.
std::optional<std::vector<BYTE>> ParseValue(std::string_view text, TValueFormat format);
