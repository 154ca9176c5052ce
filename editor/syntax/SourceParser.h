// A parser that reads a list of lines as one stream of tokens. Line ends are no tokens.
#pragma once

#include "editor/syntax/Parser.h"

#include <string_view>
#include <vector>

struct TRizoParserSaveState
{
    int State = 0;
    int Token = 0;
    int Position = 1;
    int TokenStart = 1;
    int Line = 0;
};

class TRizoSourceParser : public TRizoParser
{
public:
    using TRizoParser::TRizoParser;

    // The source; call Reset after changing it.
    const TStrings* Strings = nullptr;
    void Reset();

    // kNoToken when no line is left.
    int NextToken();
    int PeekToken(AnsiString& text);
    bool EndOfSource() const;

    int GetToken() const { return place_.Token; }
    int GetLine() const { return place_.Line; }
    // Valid until the parser moves.
    std::string_view TokenString() const;
    // Keeps the first characters of the token and gives the rest back, to be read again.
    void ShortenToken(int length);

    // They nest.
    void SaveState() { savedPlaces_.push_back(place_); }
    void RestoreState();

protected:
    // Moves to the next line that is not empty; false when there is none.
    virtual bool UpdateString();

private:
    int GetLineCount() const { return Strings != nullptr ? Strings->GetCount() : 0; }
    void LoadLine();

    TRizoParserSaveState place_;
    AnsiString text_;
    std::vector<TRizoParserSaveState> savedPlaces_;
};
