#include "editor/rtf/RtfParser.h"

#include "editor/base/CharSets.h"

#include <algorithm>

namespace {

constexpr TCharSet kSpecialChars{"\\{|}"};
constexpr TCharSet kControlWordChars = Rizoconsts::ValueSet | TCharSet{"-*'"};

bool BeginsWithEscapedChar(std::string_view text)
{
    return text.size() >= 2 && text[0] == '\\' && kSpecialChars.Contains(text[1]);
}

// The character after the backslash belongs to the word, whatever it is.
int ControlWordLength(std::string_view text)
{
    int length = std::min(2, Length(text));
    while (length < Length(text) && kControlWordChars.Contains(text[length]))
        ++length;
    return length;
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
