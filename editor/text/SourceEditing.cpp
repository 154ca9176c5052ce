// The editing primitives. The public ones turn the caret into a place in the stored text; four edits at such a place
// (insert, delete, break, join) do the work, tell the marks and the editors, and leave a record for undo.
#include "editor/base/Numbers.h"
#include "editor/base/StringUtils.h"
#include "editor/text/EditSource.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

AnsiString Blanks(int count)
{
    return AnsiString(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// What the sequence has of the count items from the index on.
template <class Sequence>
Sequence Slice(const Sequence& items, int index, int count = MaxInt)
{
    const auto at = [&](int i) { return items.begin() + std::min(i, static_cast<int>(items.size())); };
    return {at(index), at(SaturatedSum(index, count))};
}

} // namespace

void TCustomRizoEditSource::InsertStringWithData(std::string_view text, std::span<const TTokenWord> tokens)
{
    if (GetReadOnly() || text.empty())
        return;
    const SourceUpdate update{*this, oprInsert};
    const AnsiString inserted{text}; // the text may be that of a line, which is about to move
    CheckLastLine();
    // Inside a tab, blanks take the place of the columns to the left of the caret.
    const TRealPos at = CharacterAt(caret_);
    InsertAt({at.Index, caret_.Y}, Blanks(at.TabOffset), {});
    InsertAt({at.Index + at.TabOffset, caret_.Y}, inserted, tokens);
}

void TCustomRizoEditSource::DeleteString(int count)
{
    if (GetReadOnly() || count <= 0)
        return;
    const SourceUpdate update{*this, oprDelete};
    const TRealPos at = CharacterAt(caret_);
    InsertAt({at.Index, caret_.Y}, Blanks(at.TabOffset), {});
    DeleteAt({at.Index + at.TabOffset, caret_.Y}, count);
}

void TCustomRizoEditSource::BreakString()
{
    if (GetReadOnly() || caret_.Y > GetLastLine())
        return;
    const SourceUpdate update{*this, oprBreak};
    CheckLastLine();
    const TRealPos at = CharacterAt(caret_);
    BreakAt({at.Index + (at.InsideTab() ? 1 : 0), caret_.Y});
    RemoveTrailSpaces(true);
}

void TCustomRizoEditSource::JoinStrings()
{
    if (GetReadOnly() || caret_.Y >= GetLastLine() || caret_.X < GetLineWidth(caret_.Y))
        return;
    const SourceUpdate update{*this, oprJoin};
    PadLine({GetCharacterPos(), caret_.Y});
    JoinAt(caret_.Y);
}

void TCustomRizoEditSource::AddString(int index, std::string_view text)
{
    if (GetReadOnly())
        return;
    const SourceUpdate update{*this, oprInsert};
    const AnsiString added{text};
    index = std::clamp(index, 0, lines_.GetCount());
    if (lines_.GetCount() > 0) {
        SetCurrentPosition(index > 0 ? TPoint{MaxInt, index - 1} : TPoint{});
        BreakString();
    }
    JumpTo(0, index);
    CheckLastLine();
    InsertString(added);
}

void TCustomRizoEditSource::DeleteLeft()
{
    if (GetReadOnly())
        return;
    const SourceUpdate update{*this, oprDelete};
    if (caret_.X == 0) {
        MoveLeft();
    } else if (HasOption(srBackUnindents) && caret_.X == Rizoutils::GetFirstValidChar(lines_.Get(caret_.Y)) - 1) {
        Unindent();
    } else {
        MoveLeft();
        DeleteString(1);
    }
}

void TCustomRizoEditSource::Unindent()
{
    const int indent = GetPrevIndent();
    const TRealPos from = CharacterAt({indent, caret_.Y});
    const TPoint place{from.Index, caret_.Y};
    const int count = GetCharacterPos() - from.Index;
    PlaceCaret({indent, caret_.Y});
    DeleteAt(place, count);
    InsertAt(place, Blanks(from.TabOffset), {});
}

// The start of the word to the left of the caret's column, in the nearest line above that has text there.
int TCustomRizoEditSource::GetPrevIndent() const
{
    for (int y = std::min(caret_.Y, lines_.GetCount()) - 1; y >= 0; --y) {
        const AnsiString left = Slice(lines_.Get(y), 0, caret_.X);
        if (const std::size_t wordEnd = left.find_last_not_of(' '); wordEnd != AnsiString::npos) {
            const std::size_t blank = left.rfind(' ', wordEnd);
            return blank == AnsiString::npos ? 0 : static_cast<int>(blank) + 1;
        }
    }
    return 0;
}

void TCustomRizoEditSource::AutoIndentLine(bool doIndent, int count)
{
    if (!HasOption(srAutoIndent))
        return;
    const SourceUpdate update{*this, oprInsert};
    if (doIndent) {
        AnsiString tabs;
        int column = 0;
        for (; HasOption(srUseTab) && HasOption(srOptimalFill) && tabStops_.Get(column) <= count; tabs += '\t')
            column = tabStops_.Get(column);
        InsertString(tabs + Blanks(count - column));
    }
    JumpToChar(count);
}

// Recorded like any edit, also when the caret merely leaves the line: an undo has to give the blanks back.
void TCustomRizoEditSource::RemoveTrailSpaces(bool editing)
{
    const int blanks = Length(GetTrailingBlanks(caret_.Y));
    if (blanks == 0 || HasOption(srLeaveTrailSpaces) || GetReadOnly())
        return;
    const SourceUpdate update{*this, oprDelete};
    DeleteAt({Length(lines_.GetStr(caret_.Y)) - blanks, caret_.Y}, blanks, !editing);
}

void TCustomRizoEditSource::CheckLastLine()
{
    if (!OutOfText() || GetReadOnly())
        return;
    const SourceUpdate update{*this, oprInsert};
    while (OutOfText())
        AppendLine();
}

void TCustomRizoEditSource::UpdateString(int index)
{
    const SourceUpdate update{*this, oprUpdateLine};
    WholeLinesUpdated(index, index, true);
    IncludeState(csBlockChanged);
}

void TCustomRizoEditSource::UpdateStringData(TPoint point, std::span<const TTokenWord> tokens)
{
    if (GetReadOnly() || point.X < 0)
        return;
    const SourceUpdate update{*this, oprUpdateData};
    StringDataChanged({CharacterAt(point).Index, point.Y}, tokens);
}

void TCustomRizoEditSource::StringDataChanged(TPoint place, std::span<const TTokenWord> tokens)
{
    TRizoStringItem* line = lines_.GetItem(place.Y);
    if (line == nullptr || tokens.empty())
        return;
    const TTokenString written{tokens.begin(), tokens.end()};
    line->Tokens.resize(std::max(line->Tokens.size(), static_cast<std::size_t>(place.X) + written.size()), kNoToken);
    AddUndoRecord(oprUpdateData, {place, 0, {}, Slice(line->Tokens, place.X, static_cast<int>(written.size()))});
    std::ranges::copy(written, line->Tokens.begin() + place.X);
    UpdateString(place.Y);
}

void TCustomRizoEditSource::InsertAt(TPoint place, std::string_view text, std::span<const TTokenWord> tokens,
                                     bool filler)
{
    if (text.empty())
        return;
    PadLine(place);
    const TPoint point{ColumnOf(place.X, place.Y), place.Y};
    BeforeTextChanged(point, oprInsert);
    Splice(place, 0, text, tokens);
    const int width = filler ? 0 : ColumnOf(place.X + Length(text), place.Y) - point.X;
    TextEdited(oprInsert, {place, Length(text), {}, {}, filler}, {point.X, point.Y, width, 0});
}

void TCustomRizoEditSource::DeleteAt(TPoint place, int count, bool filler)
{
    AnsiString text = Slice(lines_.GetStr(place.Y), place.X, count);
    if (text.empty())
        return;
    count = Length(text);
    TTokenString tokens = Slice(lines_.GetStrData(place.Y), place.X, count);
    const TPoint point{ColumnOf(place.X, place.Y), place.Y};
    const int width = filler ? 0 : ColumnOf(place.X + count, place.Y) - point.X;
    BeforeTextChanged(point, oprDelete);
    Splice(place, count, {});
    TextEdited(oprDelete, {place, 0, std::move(text), std::move(tokens), filler}, {point.X, point.Y, -width, 0});
}

void TCustomRizoEditSource::BreakAt(TPoint place)
{
    const TPoint point{ColumnOf(place.X, place.Y), place.Y};
    BeforeTextChanged(point, oprBreak);
    const AnsiString tail = Slice(lines_.GetStr(place.Y), place.X);
    {
        const CounterGuard internal{internalEditCount_};
        lines_.Insert(place.Y + 1, tail);
    }
    const TRizoStringItem& upper = *lines_.GetItem(place.Y);
    TRizoStringItem& lower = *lines_.GetItem(place.Y + 1);
    lower.Tokens = Slice(upper.Tokens, place.X, Length(tail));
    if (upper.State.ContainsAny({istHidden, istExpanded, istCollapsed})) {
        lower.State.Include(istHidden);
        lower.Level = upper.Level;
    }
    if (!tail.empty())
        Splice(place, Length(tail), {});
    WholeLinesUpdated(place.Y, MaxInt, true);
    TextEdited(oprBreak, {place}, {point.X, point.Y, -point.X, 1});
}

void TCustomRizoEditSource::JoinAt(int line)
{
    const TPoint place{Length(lines_.GetStr(line)), line};
    const TPoint point{GetLineWidth(line), line};
    BeforeTextChanged(point, oprJoin);
    Splice(place, 0, lines_.GetStr(line + 1), lines_.GetStrData(line + 1));
    {
        const CounterGuard internal{internalEditCount_};
        lines_.Delete(line + 1);
    }
    TextEdited(oprJoin, {place}, {point.X, point.Y, point.X, -1});
}

// A new last line, as a break at the end of the one before, so that an undo joins it away. A store without lines gets
// its first, which a break at line -1 stands for.
void TCustomRizoEditSource::AppendLine()
{
    const int last = lines_.GetCount() - 1;
    const TPoint place{last < 0 ? 0 : Length(lines_.GetStr(last)), last};
    {
        const CounterGuard internal{internalEditCount_};
        lines_.Add({});
    }
    // Nothing stood below the last line, so no mark moves.
    TextEdited(oprBreak, {place}, {0, last + 1, 0, 0});
}

// The inverse of AppendLine into an empty store.
void TCustomRizoEditSource::DropOnlyLine()
{
    {
        const CounterGuard internal{internalEditCount_};
        lines_.Delete(0);
    }
    TextEdited(oprJoin, {{0, -1}}, {0, 0, 0, 0});
}

void TCustomRizoEditSource::TextEdited(TRizoOperation operation, TStoreStringRec data, const TTextShift& shift)
{
    Modified = true;
    AddUndoRecordEx(operation, std::move(data));
    AfterTextChanged({shift.X, shift.Y}, operation);
    if (shift.DeltaY == 0)
        ParseEditedLine(shift.Y);
    UpdatePosition(shift);
}

// Replaces characters that the line has. Their token words go along, for a source that has no parser to renew them.
void TCustomRizoEditSource::Splice(TPoint place, int count, std::string_view text, std::span<const TTokenWord> tokens)
{
    TRizoStringItem& line = *lines_.GetItem(place.Y);
    if (!line.Tokens.empty() || !tokens.empty()) {
        TTokenString added{tokens.begin(), tokens.end()};
        added.resize(text.size(), kNoToken);
        line.Tokens.resize(line.Text.size(), kNoToken);
        const auto first = line.Tokens.begin() + place.X;
        line.Tokens.insert(line.Tokens.erase(first, first + count), added.begin(), added.end());
    }
    AnsiString changed = line.Text;
    changed.replace(static_cast<std::size_t>(place.X), static_cast<std::size_t>(count), text);
    const CounterGuard internal{internalEditCount_};
    lines_.Put(place.Y, changed);
}

// The blanks are an edit of their own, which an undo takes away as well.
void TCustomRizoEditSource::PadLine(TPoint place)
{
    if (const int length = Length(lines_.GetStr(place.Y)); length < place.X)
        InsertAt({length, place.Y}, Blanks(place.X - length), {}, true);
}

std::string_view TCustomRizoEditSource::GetTrailingBlanks(int line) const
{
    const std::string_view text = lines_.GetStr(line);
    return text.substr(Rizoutils::TrimRightEx(text).size());
}
