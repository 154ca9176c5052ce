#include "editor/base/RegExpr.h"

#include <algorithm>

namespace {

constexpr int kInitialStackRoom = 16;
constexpr std::size_t kVisitMarksPerGrowth = 256;

} // namespace

TRizoRegExpr::TRizoRegExpr(std::string_view mask, bool caseSensitive) : caseSensitive_(caseSensitive)
{
    InitRegStates(mask);
    stack_.SetCapacity(kInitialStackRoom);
}

void TRizoRegExpr::InitRegStates(std::string_view mask)
{
    program_ = CompileRegExpr(mask, caseSensitive_);
    mask_ = mask;
}

bool TRizoRegExpr::StringMatch(std::string_view text, bool atLineStart, int& len)
{
    StartMatching(text, atLineStart);
    const auto end = DoFind(0);
    if (end)
        len = std::max(static_cast<int>(*end), 1);
    return end.has_value();
}

bool TRizoRegExpr::Find(std::string_view text, bool forward, int& matchLen, int& pos)
{
    matchLen = 0;
    StartMatching(text, true);
    return FindRegExpr(forward, matchLen, pos);
}

bool TRizoRegExpr::FindString(std::string_view text, int& pos, bool forward, int& matchLen)
{
    return Find(text, forward, matchLen, pos);
}

bool TRizoRegExpr::EmptyLine() const
{
    return mask_ == "^" || mask_ == "$" || mask_ == "^$";
}

const TRizoRegState* TRizoRegExpr::GetFirstState() const
{
    const auto first = std::ranges::find_if(
        program_.States, [](const TRizoRegState& state) { return state.TestsCharacter() || state.Kind == rsSlash; });
    return first->IsEnd() ? nullptr : &*first;
}

void TRizoRegExpr::StartMatching(std::string_view text, bool atLineStart)
{
    text_ = text;
    atLineStart_ = atLineStart;
    visited_.clear();
}

// What failed from one start fails from every other, so the attempts share their visit marks. The last attempt
// starts after the last character, where only an empty match can lie: "$", or "z*" at the end of "ab".
bool TRizoRegExpr::FindRegExpr(bool forward, int& matchLen, int& pos)
{
    const int end = Length(text_) + 1;
    for (pos = forward ? std::max(pos, 1) : std::min(pos, end); pos >= 1 && pos <= end; pos += forward ? 1 : -1) {
        if (const auto found = pos == end ? DoFindAfterText() : DoFind(pos - 1)) {
            matchLen = static_cast<int>(*found) + 1 - pos;
            return true;
        }
    }
    pos = 0;
    return false;
}

// One anchored attempt; the result is the offset at which the match ends.
std::optional<std::size_t> TRizoRegExpr::DoFind(std::size_t start)
{
    stack_.SetCount(0);
    TCursor cursor{.Pos = start};
    while (!InternalFind(cursor)) {
        if (!Pop(cursor))
            return std::nullopt;
    }
    return std::min(cursor.Pos, text_.size());
}

// Where an attempt starts after the last character, the end reads as no character, so that "." finds nothing there.
// What fails then may succeed for an attempt that reaches the end with a character still to read, so the visit marks
// of this one are kept apart.
std::optional<std::size_t> TRizoRegExpr::DoFindAfterText()
{
    visited_.clear();
    endIsCharacter_ = false;
    const auto found = DoFind(text_.size());
    visited_.clear();
    endIsCharacter_ = true;
    return found;
}

// Follows one way through the mask, and leaves the others that it passes on the stack.
bool TRizoRegExpr::InternalFind(TCursor& cursor)
{
    TStep step = TStep::Continues;
    while (step == TStep::Continues)
        step = Step(cursor);
    return step == TStep::Matched;
}

bool TRizoRegExpr::Pop(TCursor& cursor)
{
    if (stack_.IsEmpty())
        return false;
    cursor = stack_.GetLast();
    stack_.DeleteLast();
    return true;
}

TRizoRegExpr::TStep TRizoRegExpr::Step(TCursor& cursor)
{
    const auto& states = program_.States;
    const TRizoRegState& state = states[cursor.State];
    if (state.IsEnd())
        return TStep::Matched;
    if (state.IsOperator())
        return EndRound(cursor);
    if (state.Next >= 0 && states[state.Next + 1].First == cursor.State)
        return EnterRepetition(cursor);
    return TestState(cursor);
}

// A negated state turns the outcome of its range round: the range is the repeated group that holds the state, or
// else the whole mask. It ends as matched, one character on, where the test fails, and fails where it runs out.
TRizoRegExpr::TStep TRizoRegExpr::TestState(TCursor& cursor) const
{
    const TRizoRegState& state = program_.States[cursor.State];
    if (!FindToken(state, cursor.Pos)) {
        if (!state.Negate || !Consume(cursor))
            return TStep::Failed;
        if (state.Next < 0)
            return TStep::Matched;
        cursor.State = state.Next + 1;
        return TStep::Continues;
    }
    if (state.TestsCharacter() && !Consume(cursor))
        return TStep::Failed;
    if (state.Negate && (state.Next == cursor.State || program_.States[cursor.State + 1].IsEnd()))
        return TStep::Failed;
    ++cursor.State;
    return TStep::Continues;
}

// No round of a repetition begins at the end of the text.
TRizoRegExpr::TStep TRizoRegExpr::EnterRepetition(TCursor& cursor)
{
    const int operatorIndex = program_.States[cursor.State].Next + 1;
    const TRizoRegStates kind = program_.States[operatorIndex].Kind;
    if (cursor.State == program_.FinalRun)
        return TakeFinalRun(cursor);
    cursor.MustConsume = cursor.MustConsume || kind == rsPlus;
    if (kind == rsStar || cursor.Pos >= text_.size()) {
        cursor.State = operatorIndex;
        return TStep::Continues;
    }
    if (kind == rsOr)
        Push({cursor.Pos, operatorIndex, cursor.MustConsume});
    ++cursor.State;
    return TStep::Continues;
}

// Nothing after this run can fail, so it needs no way back. Most of what a lexer reads goes through here.
TRizoRegExpr::TStep TRizoRegExpr::TakeFinalRun(TCursor& cursor) const
{
    const TRizoRegState& operand = program_.States[cursor.State + 1];
    const std::size_t start = cursor.Pos;
    while (cursor.Pos < text_.size() && FindToken(operand, cursor.Pos))
        ++cursor.Pos;
    return cursor.Pos > start || program_.States[operand.Next + 1].Kind == rsStar ? TStep::Matched : TStep::Failed;
}

// At an operator: tries another round, and keeps going on without it for later.
TRizoRegExpr::TStep TRizoRegExpr::EndRound(TCursor& cursor)
{
    const TRizoRegState& state = program_.States[cursor.State];
    if ((state.Kind == rsPlus && cursor.MustConsume) || !FirstVisit(cursor))
        return TStep::Failed;
    ++cursor.State;
    if (state.Kind != rsOr && cursor.Pos < text_.size()) {
        Push(cursor);
        cursor.State = state.First + 1;
    }
    return TStep::Continues;
}

bool TRizoRegExpr::Consume(TCursor& cursor) const
{
    cursor.MustConsume = false;
    return cursor.Pos++ < text_.size() + (endIsCharacter_ ? 1 : 0);
}

bool TRizoRegExpr::FirstVisit(const TCursor& cursor)
{
    const std::size_t place = cursor.Pos * program_.RepetitionCount + program_.States[cursor.State].Repetition;
    const std::size_t mark = place * 2 + (cursor.MustConsume ? 1 : 0);
    if (mark >= visited_.size())
        visited_.resize(mark + kVisitMarksPerGrowth);
    const bool first = !visited_[mark];
    visited_[mark] = true;
    return first;
}

bool TRizoRegExpr::FindToken(const TRizoRegState& state, std::size_t pos) const
{
    const char raw = pos < text_.size() ? text_[pos] : '\0';
    const char c = caseSensitive_ ? raw : UpCase(raw);
    switch (state.Kind) {
    case rsLiteral: return c == state.Char;
    case rsSet: return state.SetAccepts(c);
    case rsLineStart: return pos == 0 && atLineStart_;
    case rsLineEnd: return pos >= text_.size();
    default: return true;
    }
}
