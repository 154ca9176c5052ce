#include "toolkit/core/FormScanner.h"

#include "toolkit/core/Exception.h"

#include <algorithm>

namespace {

constexpr TCharSet kWordCharacters =
    TCharSet::Range('a', 'z') | TCharSet::Range('A', 'Z') | TCharSet::Range('0', '9') | TCharSet{"_.+-"};
constexpr TCharSet kBlanks{" \t\r\n"};

// An unfinished string ends with its line.
std::size_t TokenLength(std::string_view text)
{
    std::size_t length = 1;
    if (text[0] == '"') {
        while (length < text.size() && text[length] != '"' && text[length] != '\n')
            length += text[length] == '\\' ? 2 : 1;
        return std::min(length + 1, text.size());
    }
    while (length < text.size() && kWordCharacters.Contains(text[0]) && kWordCharacters.Contains(text[length]))
        ++length;
    return length;
}

char Unescape(char letter)
{
    constexpr std::string_view kLetters = "nrt\"\\";
    constexpr std::string_view kMeanings = "\n\r\t\"\\";
    const std::size_t index = kLetters.find(letter);
    if (index == std::string_view::npos)
        throw Exception{Format("Unknown escape \\%c", letter)};
    return kMeanings[index];
}

AnsiString Unquote(std::string_view token)
{
    AnsiString text;
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (token[i] == '"')
            return text;
        text += token[i] == '\\' && i + 1 < token.size() ? Unescape(token[++i]) : token[i];
    }
    throw Exception{"The string has no closing quote"};
}

} // namespace

TFormScanner::TFormScanner(std::string_view text) : rest_{text}
{
    Scan();
}

bool TFormScanner::Accept(char symbol)
{
    if (!token_.starts_with(symbol))
        return false;
    Take();
    return true;
}

void TFormScanner::Expect(char symbol)
{
    if (!Accept(symbol))
        Unexpected(Format("'%c'", symbol));
}

void TFormScanner::ExpectEnd()
{
    if (!AtEnd())
        Unexpected("the end");
}

std::string_view TFormScanner::Word()
{
    if (AtEnd() || !kWordCharacters.Contains(token_[0]))
        Unexpected("a name or a number");
    return Take();
}

AnsiString TFormScanner::String()
{
    if (!AtString())
        Unexpected("a string");
    AnsiString text;
    while (AtString())
        text += Unquote(Take());
    return text;
}

std::string_view TFormScanner::Take()
{
    const std::string_view token = token_;
    line_ = tokenLine_;
    Scan();
    return token;
}

void TFormScanner::Scan()
{
    for (bool inComment = false; !rest_.empty(); rest_.remove_prefix(1)) {
        if (rest_[0] == '\n')
            ++tokenLine_;
        inComment = rest_[0] == '#' || (inComment && rest_[0] != '\n');
        if (!inComment && !kBlanks.Contains(rest_[0]))
            break;
    }
    token_ = rest_.substr(0, rest_.empty() ? 0 : TokenLength(rest_));
    rest_.remove_prefix(token_.size());
}

void TFormScanner::Unexpected(std::string_view expected)
{
    line_ = tokenLine_;
    throw Exception{Format("Expected %s but found %s", expected, AtEnd() ? "the end" : token_)};
}
