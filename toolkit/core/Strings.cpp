#include "toolkit/core/Strings.h"

#include "toolkit/core/Exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Takes the item at the front of a comma text, which begins with no blank.
AnsiString TakeCommaItem(std::string_view& text)
{
    AnsiString item;
    if (!text.starts_with('"')) {
        item.assign(text.begin(), std::ranges::find_if(text, [](char c) { return c == ',' || IsBlank(c); }));
        text.remove_prefix(item.size());
        return item;
    }
    while (true) {
        text.remove_prefix(1);
        const std::string_view run = text.substr(0, text.find('"'));
        item += run;
        text.remove_prefix(std::min(run.size() + 1, text.size()));
        if (!text.starts_with('"'))
            return item;
        item += '"';
    }
}

} // namespace

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    return TrimLeft(TrimRight(text));
}

std::vector<std::string_view> SplitWords(std::string_view text, const TCharSet& delimiters)
{
    const auto isDelimiter = [&](char c) { return delimiters.Contains(c); };
    std::vector<std::string_view> words;
    for (auto first = std::ranges::find_if_not(text, isDelimiter); first != text.end();) {
        const auto last = std::find_if(first, text.end(), isDelimiter);
        words.emplace_back(first, last);
        first = std::find_if_not(last, text.end(), isDelimiter);
    }
    return words;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.emplace_back(text.begin(), std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; }));
        text.remove_prefix(lines.back().size());
        if (text.starts_with('\r'))
            text.remove_prefix(1);
        if (text.starts_with('\n'))
            text.remove_prefix(1);
    }
    return lines;
}

std::vector<AnsiString> SplitCommaText(std::string_view text)
{
    std::vector<AnsiString> items;
    for (text = TrimLeft(text); !text.empty();) {
        items.push_back(TakeCommaItem(text));
        text = TrimLeft(text);
        if (!text.starts_with(','))
            continue;
        text = TrimLeft(text.substr(1));
        if (text.empty())
            items.emplace_back();
    }
    return items;
}

void CopyText(std::span<char> buffer, std::string_view text)
{
    if (!buffer.empty())
        buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
}

AnsiString ReplaceStr(std::string_view text, std::string_view search, std::string_view replacement)
{
    AnsiString result;
    for (auto found = text.find(search); !search.empty() && found != std::string_view::npos;
         found = text.find(search)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + search.size());
    }
    return result += text;
}

AnsiString IntToStr(std::int64_t value)
{
    char digits[sizeof "-9223372036854775808"];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

AnsiString IntToHex(std::uint64_t value, int minDigits)
{
    return Format("%0*X", minDigits, value);
}

std::optional<std::int64_t> TryStrToInt64(std::string_view text, int base)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> TryStrToInt(std::string_view text, int base)
{
    const auto value = TryStrToInt64(text, base);
    if (!value || !std::in_range<int>(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

int StrToIntDef(std::string_view text, int fallback)
{
    return TryStrToInt(text).value_or(fallback);
}

int StrToInt(std::string_view text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw EConvertError{Format("'%s' is not a valid integer value", text)};
}

// The two floating-point routines rely on the C locale, which the program never leaves.
AnsiString FloatToStr(long double value, int significantDigits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*LG", significantDigits, value);
    return text;
}

std::optional<long double> TryStrToFloat(std::string_view text)
{
    const AnsiString number{Trim(text)};
    if (number.empty() || number.find_first_not_of("0123456789+-.eE") != AnsiString::npos)
        return std::nullopt;
    char* stop = nullptr;
    const long double value = std::strtold(number.c_str(), &stop);
    if (*stop != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}
