#include "editor/control/LineText.h"

#include "editor/base/CharSets.h"
#include "editor/text/SourceTypes.h"
#include "toolkit/core/Guards.h"

#include <algorithm>

namespace {

constexpr TCharSet kObjects = TCharSet::Range(kObjectChar, kObjectChar);

constexpr TCharSet WordCharacters(const TCharSet& delimiters)
{
    return TCharSet::Range('\0', '\xFF') - delimiters - kObjects;
}

int SkipLeft(std::string_view line, int column, const TCharSet& characters)
{
    while (column > 0 && characters.Contains(line[column - 1]))
        --column;
    return column;
}

int SkipRight(std::string_view line, int column, const TCharSet& characters)
{
    while (column < Length(line) && characters.Contains(line[column]))
        ++column;
    return column;
}

} // namespace

// In all three an embedded object is a word of its own.
std::optional<int> WordLeftOf(std::string_view line, int column, const TCharSet& delimiters)
{
    const int wordEnd = SkipLeft(line, std::min(column, Length(line)), delimiters);
    if (wordEnd == 0)
        return std::nullopt;
    return std::min(SkipLeft(line, wordEnd, WordCharacters(delimiters)), wordEnd - 1);
}

int WordRightOf(std::string_view line, int column, const TCharSet& delimiters)
{
    return SkipRight(line, std::max(SkipRight(line, column, WordCharacters(delimiters)), column + 1), delimiters);
}

int NextWordStart(std::string_view line, int column)
{
    using Rizoeditsource::cDefaultDelimSet;
    if (column >= Length(line))
        return column;
    if (cDefaultDelimSet.Contains(line[column]))
        return std::min(SkipRight(line, column, cDefaultDelimSet), Length(line) - 1);
    const int wordEnd = SkipRight(line, column, WordCharacters(cDefaultDelimSet | Rizoconsts::WordDelimSet));
    if (wordEnd == column)
        return column + 1;
    return wordEnd + (line.substr(wordEnd).starts_with(' ') ? 1 : 0);
}

void IndentProc(AnsiString& line, std::string_view unit)
{
    if (!line.empty())
        line.insert(0, unit);
}

void OutdentProc(AnsiString& line, std::string_view unit)
{
    line.erase(0, std::min(SkipRight(line, 0, Rizoeditsource::cDefaultDelimSet), Length(unit)));
}

void UpperCaseProc(AnsiString& line)
{
    line = AnsiUpperCase(line);
}

void LowerCaseProc(AnsiString& line)
{
    line = AnsiLowerCase(line);
}

void CapitalizeProc(AnsiString& line, const TCharSet& delimiters)
{
    bool startsWord = true;
    for (char& character : line) {
        const bool delimiter = delimiters.Contains(character);
        character = startsWord && !delimiter ? AnsiUpCase(character) : AnsiLoCase(character);
        startsWord = delimiter;
    }
}

void ToggleCaseProc(AnsiString& line)
{
    for (char& character : line)
        character = AnsiUpCase(character) != character ? AnsiUpCase(character) : AnsiLoCase(character);
}

void SetTextWithLastBreak(TStrings& strings, std::string_view text)
{
    const UpdateGuard update{strings};
    strings.SetText(text);
    if (text.ends_with('\r') || text.ends_with('\n'))
        strings.Add({});
}
