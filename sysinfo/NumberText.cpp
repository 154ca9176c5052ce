#include "sysinfo/NumberText.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

constexpr size_t kGroupDigits = 3;

struct TRadix
{
    unsigned Base;
    size_t DWordDigits;
};

constexpr TRadix kBinary{2, 32};
constexpr TRadix kOctal{8, 11};
constexpr TRadix kDecimal{10, 10};
constexpr TRadix kHexadecimal{16, 8};

template <class TValue>
void WriteDigits(TValue value, TRadix radix, std::span<char> text)
{
    AnsiString digits;
    DWORD rest = value;
    for (DWORD range = std::numeric_limits<TValue>::max(); range != 0; range /= radix.Base, rest /= radix.Base)
        digits.insert(digits.begin(), static_cast<char>('0' + rest % radix.Base));
    CopyText(text, digits);
}

std::optional<ULONGLONG> ParseDigits(std::string_view text, TRadix radix)
{
    if (text.size() > radix.DWordDigits)
        return std::nullopt;

    // The text is too short to overflow, so only a stray character can stop the conversion early.
    ULONGLONG value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value, static_cast<int>(radix.Base)).ptr != end)
        return std::nullopt;
    return value;
}

BOOL ParseBits(std::string_view text, TRadix radix, DWORD* value)
{
    const auto parsed = ParseDigits(text, radix);
    *value = static_cast<DWORD>(parsed.value_or(0));
    return parsed.has_value();
}

} // namespace

AnsiString FormatSize2(ULONGLONG value)
{
    AnsiString text = Format("%u", value);
    for (size_t end = text.size(); end > kGroupDigits; end -= kGroupDigits)
        text.insert(end - kGroupDigits, 1, ',');
    return text;
}

void FormatSize2(std::span<char> text, ULONGLONG value)
{
    CopyText(text, FormatSize2(value));
}

AnsiString FormatSize(ULONGLONG bytes)
{
    return bytes > kKilobyte ? FormatSize2(bytes / kKilobyte) + " K" : Format("%u", bytes);
}

void FormatSize(std::span<char> text, ULONGLONG bytes)
{
    CopyText(text, FormatSize(bytes));
}

int MyCompareStr(const char* a, const char* b, bool numeric)
{
    const int lengthDifference = numeric ? lstrlenA(a) - lstrlenA(b) : 0;
    return lengthDifference != 0 ? lengthDifference : lstrcmpA(a, b);
}

void ByteToBinStr(BYTE value, std::span<char> text)
{
    WriteDigits(value, kBinary, text);
}

void WordToBinStr(WORD value, std::span<char> text)
{
    WriteDigits(value, kBinary, text);
}

void DWordToBinStr(DWORD value, std::span<char> text)
{
    WriteDigits(value, kBinary, text);
}

void ByteToOctStr(BYTE value, std::span<char> text)
{
    WriteDigits(value, kOctal, text);
}

void WordToOctStr(WORD value, std::span<char> text)
{
    WriteDigits(value, kOctal, text);
}

void DWordToOctStr(DWORD value, std::span<char> text)
{
    WriteDigits(value, kOctal, text);
}

BOOL BinStrToDWord(std::string_view text, DWORD* value)
{
    return ParseBits(text, kBinary, value);
}

BOOL OctStrToDWord(std::string_view text, DWORD* value)
{
    return ParseBits(text, kOctal, value);
}

BOOL DecStrToDWord(std::string_view text, DWORD* value)
{
    const auto parsed = ParseDigits(text, kDecimal);
    if (!parsed || *parsed > std::numeric_limits<DWORD>::max())
        return FALSE;
    *value = static_cast<DWORD>(*parsed);
    return TRUE;
}

BOOL HexStrToDWord(std::string_view text, DWORD* value)
{
    return ParseBits(text, kHexadecimal, value);
}
