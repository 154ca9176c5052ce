#include "windows/MemoryValue.h"

#include "sysinfo/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using TBytes = std::vector<BYTE>;

constexpr TCharSet kSeparators{" \t\r\n"};

// By TRadix.
constexpr decltype(&HexStrToDWord) kIntegerParsers[] = {BinStrToDWord, OctStrToDWord, DecStrToDWord, HexStrToDWord};

template <class T>
std::optional<T> First(std::span<const BYTE> bytes)
{
    T value{};
    if (bytes.size() < sizeof value)
        return std::nullopt;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class T>
TBytes BytesOf(const T* values, size_t count)
{
    const auto* const first = reinterpret_cast<const BYTE*>(values);
    return {first, first + count * sizeof(T)};
}

template <class T>
using TDigitWriter = void (*)(T value, std::span<char> text);

template <class T>
AnsiString FormatInteger(std::span<const BYTE> bytes, TRadix radix, TDigitWriter<T> toBinary, TDigitWriter<T> toOctal)
{
    const std::optional<T> value = First<T>(bytes);
    if (!value)
        return {};
    if (radix == rxDecimal)
        return IntToStr(*value);
    if (radix == rxHex)
        return IntToHex(*value, 2 * sizeof(T));
    char digits[kNumberTextSize];
    (radix == rxBinary ? toBinary : toOctal)(*value, std::span{digits});
    return digits;
}

template <class T>
AnsiString FormatReal(std::span<const BYTE> bytes)
{
    const std::optional<T> value = First<T>(bytes);
    return value ? Format("%f", *value) : "";
}

// A character that the code page lacks ends the text: a stand-in for it could be written back by mistake.
AnsiString FormatUnicode(std::span<const BYTE> bytes)
{
    AnsiString text;
    for (; text.size() < kMaxValueLength; bytes = bytes.subspan(sizeof(wchar_t))) {
        const wchar_t wide = First<wchar_t>(bytes).value_or(L'\0');
        if (wide == L'\0' || AnsiToWide(WideToAnsi(wide)) != wide)
            break;
        text += WideToAnsi(wide);
    }
    return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view token, TRadix radix)
{
    if constexpr (std::is_integral_v<T>) {
        DWORD value = 0;
        return kIntegerParsers[radix](token, &value) ? std::optional{static_cast<T>(value)} : std::nullopt;
    } else {
        const std::optional<long double> value = TryStrToFloat(token);
        return value && std::isfinite(static_cast<T>(*value)) ? std::optional{static_cast<T>(*value)} : std::nullopt;
    }
}

template <class T>
std::optional<TBytes> ParseNumbers(std::string_view text, TRadix radix)
{
    std::vector<T> numbers;
    for (const std::string_view token : SplitWords(text, kSeparators)) {
        const std::optional<T> number = ParseNumber<T>(token, radix);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return BytesOf(numbers.data(), numbers.size());
}

} // namespace

AnsiString FormatValue(std::span<const BYTE> bytes, TValueFormat format)
{
    switch (format.Type) {
    case vtByte: return FormatInteger<BYTE>(bytes, format.Radix, ByteToBinStr, ByteToOctStr);
    case vtWord: return FormatInteger<WORD>(bytes, format.Radix, WordToBinStr, WordToOctStr);
    case vtDWord: return FormatInteger<DWORD>(bytes, format.Radix, DWordToBinStr, DWordToOctStr);
    case vtFloat: return FormatReal<float>(bytes);
    case vtDouble: return FormatReal<double>(bytes);
    case vtAnsiString: return {bytes.begin(), std::ranges::find(bytes, 0)};
    case vtUnicodeString: return FormatUnicode(bytes);
    }
    return {};
}

std::optional<std::vector<BYTE>> ParseValue(std::string_view text, TValueFormat format)
{
    if (text.size() > kMaxValueLength)
        return std::nullopt;
    switch (format.Type) {
    case vtByte: return ParseNumbers<BYTE>(text, format.Radix);
    case vtWord: return ParseNumbers<WORD>(text, format.Radix);
    case vtDWord: return ParseNumbers<DWORD>(text, format.Radix);
    case vtFloat: return ParseNumbers<float>(text, format.Radix);
    case vtDouble: return ParseNumbers<double>(text, format.Radix);
    case vtAnsiString: return BytesOf(text.data(), text.size());
    case vtUnicodeString: return BytesOf(AnsiToWide(text).data(), text.size());
    }
    return std::nullopt;
}
