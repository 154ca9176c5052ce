#include "placement/StringHelpers.h"

#include <algorithm>

namespace {

constexpr int kUnreadableByte = ' ';
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

unsigned char Scrambled(std::string_view key, std::size_t index, int byte)
{
    return static_cast<unsigned char>(key.empty() ? byte : byte ^ key[index % key.size()]);
}

// Only two hexadecimal digits: the number parser would also take a sign or a blank.
int HexByte(std::string_view pair)
{
    const bool digits = std::ranges::all_of(pair, [](char c) { return kHexDigits.find(c) != kHexDigits.npos; });
    return digits ? TryStrToInt(pair, 16).value_or(kUnreadableByte) : kUnreadableByte;
}

} // namespace

int WordCount(std::string_view text, const TCharSet& delimiters)
{
    return static_cast<int>(SplitWords(text, delimiters).size());
}

int WordPosition(int number, std::string_view text, const TCharSet& delimiters)
{
    const std::string_view word = ExtractWord(number, text, delimiters);
    return word.empty() ? 0 : static_cast<int>(word.data() - text.data()) + 1;
}

std::string_view ExtractWord(int number, std::string_view text, const TCharSet& delimiters)
{
    const auto words = SplitWords(text, delimiters);
    return number >= 1 && number <= std::ssize(words) ? words[number - 1] : std::string_view{};
}

AnsiString XorEncode(std::string_view key, std::string_view text)
{
    AnsiString digits;
    for (std::size_t i = 0; i < text.size(); ++i)
        digits += Format("%02x", Scrambled(key, i, text[i]));
    return digits;
}

AnsiString XorDecode(std::string_view key, std::string_view digits)
{
    AnsiString text;
    for (std::size_t i = 0; i < digits.size() / 2; ++i)
        text += static_cast<char>(Scrambled(key, i, HexByte(digits.substr(2 * i, 2))));
    return text;
}
