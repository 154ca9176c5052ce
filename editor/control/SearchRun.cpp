#include "editor/control/SearchRun.h"

#include "editor/base/CharSets.h"
#include "editor/base/StringUtils.h"

using Rizoconsts::DelimSet;

TSearchRun::TSearchRun(TCustomRizoEditSource& source, TRizoSearchSettings& settings, const TSelection& scope,
                       bool reduced, bool atCaret)
    : source_{source}, settings_{settings}, scope_{scope}, reduced_{reduced}, place_{source.GetCurrentPosition()},
      started_{!atCaret}
{
    // Several words are never one whole word.
    if (!settings.RegularExpr && Rizoutils::ExludeCharSet(settings.TextToFind, DelimSet) != settings.TextToFind)
        settings.WholeWordsOnly = false;
    if (scope.Type != slNone && settings.FirstSearch && !scope.Contains(place_, reduced))
        place_ = IsForward() ? scope.Start() : TPoint{ColumnsOn(scope.Rect.Bottom).End, scope.Rect.Bottom};
}

TSpan TSearchRun::ColumnsOn(int line) const
{
    TSpan columns = scope_.SpanOn({.Line = line}, reduced_).value_or(TSpan{0, MaxInt});
    if (line == movedEnd_.Y)
        columns.End = movedEnd_.X;
    return columns;
}

int TSearchRun::GetCount() const
{
    const int count = source_.GetStrings().GetCount();
    return scope_.Type == slNone ? count : std::min(Offset(scope_.Rect.Bottom, 1), count) - scope_.Rect.Top;
}

AnsiString TSearchRun::Get(int index) const
{
    const int line = scope_.Rect.Top + index;
    const AnsiString text = source_.GetStrings().Get(line);
    const TSpan columns = ColumnsOn(line);
    return text.substr(std::min(columns.Start, Length(text)), columns.End - columns.Start);
}

std::optional<TRect> TSearchRun::SearchFrom(TPoint point)
{
    TPoint pos = scope_.ToBlockPoint(point);
    pos.X = Offset(pos.X, IsForward() ? 1 : 0);
    int length = 0;
    if (!settings_.SearchAt(*this, pos, length, DelimSet))
        return std::nullopt;
    const TRect match = MatchRange(pos, length);
    return TextRange(scope_.FromBlockPoint(match.TopLeft()), scope_.FromBlockPoint(match.BottomRight()));
}

std::optional<TRect> TSearchRun::Next()
{
    for (TPoint from = place_;; from.X += IsForward() ? 1 : -1) {
        const auto match = SearchFrom(from);
        if (!match)
            return std::nullopt;
        const TPoint next = IsForward() ? match->BottomRight() : match->TopLeft();
        const bool advances = IsForward() ? Precedes(place_, next) : Precedes(next, place_);
        if (!std::exchange(started_, true) || advances) {
            place_ = next;
            return match;
        }
    }
}

// A tab belongs to a match that has any of its columns; an empty match inside one lies behind it.
TSpan TSearchRun::StoredCharacters(const TRect& match) const
{
    const auto behind = [](TRealPos at) { return at.Index + (at.InsideTab() ? 1 : 0); };
    const int end = behind(source_.CharacterAt(match.BottomRight()));
    return {match.Width() > 0 ? source_.CharacterAt(match.TopLeft()).Index : end, end};
}

void TSearchRun::Replace(const TRect& match)
{
    const int line = match.Top;
    const TSpan stored = StoredCharacters(match);
    const int scopeEnd = ColumnsOn(line).End;
    const int restOfScope = scopeEnd == MaxInt ? 0 : source_.CharacterAt({scopeEnd, line}).Index - stored.End;

    const SourceUpdate update{source_, oprOther};
    source_.JumpTo(source_.ColumnOf(stored.Start, line), line);
    source_.DeleteString(stored.End - stored.Start);
    source_.InsertString(settings_.ReplaceWith);
    const int newEnd = stored.Start + Length(settings_.ReplaceWith);
    if (IsForward()) {
        place_.X = source_.ColumnOf(newEnd, line);
        source_.JumpToChar(place_.X);
    } else {
        place_.X = std::min(place_.X, source_.GetCurrentPosition().X);
    }

    if (scopeEnd == MaxInt)
        return;
    movedEnd_ = {std::max(source_.ColumnOf(newEnd + std::max(restOfScope, 0), line), ColumnsOn(line).Start), line};
    if (scope_.Type == slStream)
        scope_.Rect.Right = movedEnd_.X;
}
