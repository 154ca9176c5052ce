// Numbers as the lists and the memory editor show them, and back. A text is cut to fit its buffer.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

#include <span>
#include <string_view>

constexpr ULONGLONG kKilobyte = 1024;

// Holds any text that this module writes.
constexpr size_t kNumberTextSize = 33;

// "1,234,567"
AnsiString FormatSize2(ULONGLONG value);
void FormatSize2(std::span<char> text, ULONGLONG value);

// "1,205 K"; up to 1024, the plain number of bytes.
AnsiString FormatSize(ULONGLONG bytes);
void FormatSize(std::span<char> text, ULONGLONG bytes);

// The order of a list column. Numbers have no leading zeros, so the shorter is the smaller.
int MyCompareStr(const char* a, const char* b, bool numeric);

// Every digit of the type, leading zeros included.
void ByteToBinStr(BYTE value, std::span<char> text);
void WordToBinStr(WORD value, std::span<char> text);
void DWordToBinStr(DWORD value, std::span<char> text);
void ByteToOctStr(BYTE value, std::span<char> text);
void WordToOctStr(WORD value, std::span<char> text);
void DWordToOctStr(DWORD value, std::span<char> text);

// Each takes only digits, and no more of them than a DWORD can need; the empty text is 0. On failure
// the value is 0, except that the decimal one leaves it alone.
BOOL BinStrToDWord(std::string_view text, DWORD* value);
BOOL OctStrToDWord(std::string_view text, DWORD* value); // bits beyond 32 are lost
BOOL DecStrToDWord(std::string_view text, DWORD* value); // refuses more than 4294967295
BOOL HexStrToDWord(std::string_view text, DWORD* value);
