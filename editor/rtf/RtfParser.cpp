#include "editor/rtf/RtfParser.h"

#include "editor/base/CharSets.h"

#include <algorithm>
#include <limits>

namespace {

constexpr TCharSet kSpecialChars{"\\{|}"};
constexpr TCharSet kLetters = TCharSet::Range('A', 'Z') | TCharSet::Range('a', 'z');
constexpr TCharSet kDigits = TCharSet::Range('0', '9');
constexpr TCharSet kHexDigits = kDigits | TCharSet::Range('A', 'F') | TCharSet::Range('a', 'f');
constexpr char kHexEscapeMark = '\'';
constexpr int kHexEscapeDigits = 2;

bool BeginsWithEscapedChar(std::string_view text)
{
    return text.size() >= 2 && text[0] == '\\' && kSpecialChars.Contains(text[1]);
}

int SpanEnd(std::string_view text, int from, const TCharSet& chars, int most = std::numeric_limits<int>::max())
{
    int end = from;
    while (end < Length(text) && chars.Contains(text[end]) && end - from < most)
        ++end;
    return end;
}

// A word is letters, then a number that may have a sign. Writers put text right behind the number ("\u8212-b"),
// so a "-" anywhere else is text. Any other character after the backslash is a word of its own, and "\'" takes two
// hexadecimal digits.
int ControlWordLength(std::string_view text)
{
    if (text.size() < 2)
        return Length(text);
    if (text[1] == kHexEscapeMark)
        return SpanEnd(text, 2, kHexDigits, kHexEscapeDigits);
    if (!kLetters.Contains(text[1]))
        return 2;
    int length = SpanEnd(text, 1, kLetters);
    if (length + 1 < Length(text) && text[length] == '-' && kDigits.Contains(text[length + 1]))
        ++length;
    return SpanEnd(text, length, kDigits);
}

int TextLength(std::string_view text)
{
    int length = 0;
    while (length < Length(text)) {
        if (BeginsWithEscapedChar(text.substr(length)))
            length += 2;
        else if (!kSpecialChars.Contains(text[length]))
            ++length;
        else
            break;
    }
    return length;
}

} // namespace

int TRizoRtfParser::ParseString(int& /*state*/, std::string_view line, int& pos)
{
    const std::string_view text = line.substr(std::clamp(pos - 1, 0, Length(line)));
    if (text.starts_with('\\') && !BeginsWithEscapedChar(text)) {
        pos += ControlWordLength(text);
        return rtControlWord;
    }
    pos += std::max(TextLength(text), 1);
    if (text.starts_with('{'))
        return rtGroupOpen;
    return text.starts_with('}') ? rtGroupClose : rtText;
}

TRtfControlWord::TRtfControlWord(std::string_view token)
{
    const std::size_t nameEnd = token.find_last_not_of("-0123456789") + 1;
    Name = token.substr(1, nameEnd - 1);
    HasParameter = nameEnd < token.size();
    Number = StrToIntDef(token.substr(nameEnd), kNoNumber);
}
