#include "editor/syntax/SourceParser.h"

#include "editor/base/Messages.h"
#include "toolkit/core/Exception.h"

#include <algorithm>

void TRizoSourceParser::Reset()
{
    if (Strings == nullptr)
        throw Exception{LoadResString(Rizoconsts::sStringsExpected)};
    place_ = {.State = InitialState};
    savedPlaces_.clear();
    LoadLine();
}

int TRizoSourceParser::NextToken()
{
    place_.TokenStart = place_.Position;
    const bool hasText = place_.Position <= Length(text_) || UpdateString();
    place_.Token = hasText ? ParseString(place_.State, text_, place_.Position) : kNoToken;
    return place_.Token;
}

int TRizoSourceParser::PeekToken(AnsiString& text)
{
    SaveState();
    const int token = NextToken();
    text = TokenString();
    RestoreState();
    return token;
}

bool TRizoSourceParser::EndOfSource() const
{
    return place_.Token == kNoToken || place_.Line >= GetLineCount();
}

std::string_view TRizoSourceParser::TokenString() const
{
    return std::string_view{text_}.substr(std::min(place_.TokenStart - 1, Length(text_)),
                                          place_.Position - place_.TokenStart);
}

void TRizoSourceParser::ShortenToken(int length)
{
    place_.Position = std::min(place_.Position, place_.TokenStart + length);
}

void TRizoSourceParser::RestoreState()
{
    if (savedPlaces_.empty())
        return;
    const int line = std::exchange(place_, savedPlaces_.back()).Line;
    savedPlaces_.pop_back();
    if (place_.Line != line)
        LoadLine();
}

bool TRizoSourceParser::UpdateString()
{
    place_.Position = place_.TokenStart = 1;
    text_.clear();
    while (text_.empty() && place_.Line < GetLineCount()) {
        ++place_.Line;
        LoadLine();
    }
    return !text_.empty();
}

void TRizoSourceParser::LoadLine()
{
    text_ = place_.Line < GetLineCount() ? Strings->Get(place_.Line) : AnsiString{};
}
