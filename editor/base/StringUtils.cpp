#include "editor/base/StringUtils.h"

#include "editor/base/CharSets.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace Rizoutils {
namespace {

int ToPosition(std::size_t offset)
{
    return offset == std::string_view::npos ? 0 : static_cast<int>(offset) + 1;
}

template <typename Fold>
int CompareFolded(std::string_view s, std::string_view key, Fold fold)
{
    const auto [left, right] = std::ranges::mismatch(s, key, {}, fold, fold);
    if (left == s.end() || right == key.end())
        return static_cast<int>(s.size()) - static_cast<int>(key.size());
    return static_cast<unsigned char>(fold(*left)) - static_cast<unsigned char>(fold(*right));
}

bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsQuote(char c)
{
    return c == '\'' || c == '"';
}

unsigned HexDigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' : c - 'A') + 10;
}

} // namespace

int FindPos(std::string_view subStr, std::string_view s, int startPos)
{
    return subStr.empty() ? 0 : ToPosition(s.find(subStr, std::max(startPos, 1) - 1));
}

int FindBackPos(std::string_view subStr, std::string_view s, int startPos)
{
    return subStr.empty() || startPos < 1 ? 0 : ToPosition(s.rfind(subStr, startPos - 1));
}

int CompareStrEx(std::string_view s, std::string_view key)
{
    return CompareFolded(s, key, std::identity{});
}

int CompareTextEx(std::string_view s, std::string_view key)
{
    return CompareFolded(s, key, UpCase);
}

int GetFirstValidChar(std::string_view s)
{
    return ToPosition(std::min(s.find_first_not_of(' '), s.size()));
}

void AddTrailSpaces(AnsiString& s, int len)
{
    if (len > std::ssize(s))
        s.resize(len, ' ');
}

AnsiString RemoveLastLineEnd(std::string_view s)
{
    for (int pass = 0; pass < 2 && (s.ends_with('\r') || s.ends_with('\n')); ++pass)
        s.remove_suffix(1);
    return AnsiString(s);
}

AnsiString ExludeCharSet(std::string_view s, const TCharSet& set)
{
    AnsiString result(s);
    std::erase_if(result, [&](char c) { return set.Contains(c); });
    return result;
}

AnsiString TrimWord(std::string_view s)
{
    const auto isTrimmed = [](char c) { return IsBlankOrControl(c) || Rizoconsts::WordDelimSet.Contains(c); };
    while (!s.empty() && isTrimmed(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isTrimmed(s.back()))
        s.remove_suffix(1);
    return AnsiString(s);
}

AnsiString TrimRightEx(std::string_view s)
{
    while (!s.empty() && IsBlankOrControl(s.back()) && s.back() != kObjectChar)
        s.remove_suffix(1);
    return AnsiString(s);
}

AnsiString AddQuotes(std::string_view s)
{
    const bool quoted = !s.empty() && (IsQuote(s.front()) || IsQuote(s.back()));
    return quoted ? AnsiString(s) : '"' + AnsiString(s) + '"';
}

AnsiString RemoveQuotes(std::string_view s)
{
    const bool quoted = !s.empty() && IsQuote(s.front()) && IsQuote(s.back());
    return AnsiString(quoted ? s.substr(1, s.size() - 2) : s);
}

AnsiString StringToHex(std::string_view s)
{
    AnsiString hex;
    hex.reserve(s.size() * 2);
    for (const unsigned char byte : s)
        hex += IntToHex(byte, 2);
    return hex;
}

AnsiString HexToString(std::string_view s)
{
    AnsiString bytes(s.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(HexDigitValue(s[2 * i]) * 16 + HexDigitValue(s[2 * i + 1]));
    return bytes;
}

void FillWord(std::uint16_t value, std::span<std::uint16_t> dest)
{
    std::ranges::fill(dest, value);
}

void SetWideString(std::wstring& w, const wchar_t* source, int len)
{
    const std::size_t size = std::max(len, 0);
    w = source ? std::wstring(source, size) : std::wstring(size, L'\0');
}

AnsiString AddSlash(std::string_view s)
{
    return AnsiString{s} + (s.empty() || s.ends_with('\\') ? "" : "\\");
}

AnsiString ChangeSlashes(std::string_view s)
{
    return ReplaceStr(s, "/", "\\");
}

} // namespace Rizoutils
