// What the editor's commands work out from the text of a line alone. Columns count from 0.
#pragma once

#include "toolkit/core/StringList.h"

#include <optional>

// The start of the word to the left of the column, if the line has one there.
std::optional<int> WordLeftOf(std::string_view line, int column, const TCharSet& delimiters);
// The start of the next word, or the end of the line.
int WordRightOf(std::string_view line, int column, const TCharSet& delimiters);
// A shorter step, for which each punctuation mark is a word of its own. It never leaves the line.
int NextWordStart(std::string_view line, int column);

void IndentProc(AnsiString& line, std::string_view unit);
// Takes off white space, as many characters at most as the unit has.
void OutdentProc(AnsiString& line, std::string_view unit);
void UpperCaseProc(AnsiString& line);
void LowerCaseProc(AnsiString& line);
void CapitalizeProc(AnsiString& line, const TCharSet& delimiters);
void ToggleCaseProc(AnsiString& line);

// Unlike SetText, keeps a line break at the very end, as an empty last line.
void SetTextWithLastBreak(TStrings& strings, std::string_view text);
