#include "editor/syntax/ParserState.h"

#include "editor/base/CharSets.h"

#include <algorithm>

namespace {

constexpr char kWordQuote = '\'';
constexpr std::string_view kLineEndMask = "$";

// Where the run of the set's characters that begins at the offset ends.
int SkipRun(std::string_view text, int offset, const TCharSet& set)
{
    while (offset < Length(text) && set.Contains(text[offset]))
        ++offset;
    return offset;
}

bool CanBeginWith(const TRizoRegState& first, char c)
{
    if (first.Kind == rsSet)
        return first.SetAccepts(c);
    return first.Kind == rsAny || first.Negate || first.Char == c;
}

} // namespace

void TRizoParserRule::AddRule(std::string_view word, TRizoRule rule)
{
    words_.Add(word, rule);
    if (word.find(' ') != std::string_view::npos)
        words_.WithSpaces = true;
}

void TRizoParserRule::AddExpression(TRizoParserRegExpr& expression, bool triedLast)
{
    expressions_.insert(triedLast ? expressions_.end() : expressions_.begin(), &expression);
}

std::optional<TRizoRuleMatch> TRizoParserRule::Find(std::string_view text) const
{
    int length = words_.GetCount() > 0 ? SkipRun(text, 0, Rizoconsts::ValueSet) : 0;
    if (length == 0)
        return std::nullopt;
    auto [found, index] = words_.FindEx(text, length);
    if (!found)
        return std::nullopt;
    if (words_.WithSpaces)
        words_.FindLastEx(text, index, length);
    return TRizoRuleMatch{words_[index].Object, length};
}

std::optional<TRizoRuleMatch> TRizoParserRule::FindExpr(std::string_view text, bool atLineStart) const
{
    for (TRizoParserRegExpr* expression : expressions_) {
        if (int length = 0; expression->StringMatch(text, atLineStart, length))
            return TRizoRuleMatch{expression->Rule, length};
    }
    return std::nullopt;
}

void TRizoParserState::AddRule(std::string_view text, TRizoRule rule)
{
    if (text == kLineEndMask)
        lineEndRule_ = rule;
    else if (IsRegExpression(text))
        AddExpression(text, rule);
    else if (const std::string_view word = text.substr(1, text.size() - 2); !word.empty())
        GetRuleEx(Fold(word.front())).AddRule(word, rule);
}

int TRizoParserState::ApplyRule(int& state, std::string_view line, int& pos) const
{
    const std::string_view text = line.substr(std::clamp(pos - 1, 0, Length(line)));
    if (const auto match = FindRule(text, pos == 1)) {
        pos += match->Length;
        state = match->Rule.ToState;
        return match->Rule.Token;
    }
    pos += std::max(SkipRun(text, SkipRun(text, 0, Rizoconsts::ValueSet), Rizoconsts::DelimSet), 1);
    return 0;
}

void TRizoParserState::ApplySpecialExpr(int& state, int& token) const
{
    if (lineEndRule_) {
        state = lineEndRule_->ToState;
        token = lineEndRule_->Token;
    }
}

bool TRizoParserState::IsRegExpression(std::string_view text)
{
    return !text.starts_with(kWordQuote) || !text.ends_with(kWordQuote);
}

void TRizoParserState::AddExpression(std::string_view mask, TRizoRule rule)
{
    TRizoParserRegExpr& expression =
        *expressions_.emplace_back(std::make_unique<TRizoParserRegExpr>(mask, caseSensitive_, rule));
    const TRizoRegState* first = expression.GetFirstState();
    if (first == nullptr)
        return;
    // "Anything but this character" would shadow every other rule of the state.
    const bool triedLast = first->Negate && (first->Kind == rsLiteral || first->Kind == rsSlash);
    for (int code = 0; code < kSlotCount; ++code) {
        if (const char c = static_cast<char>(code); CanBeginWith(*first, c))
            GetRuleEx(c).AddExpression(expression, triedLast);
    }
}

std::optional<TRizoRuleMatch> TRizoParserState::FindRule(std::string_view text, bool atLineStart) const
{
    const TRizoParserRule* slot = text.empty() ? nullptr : GetRule(Fold(text.front()));
    if (slot == nullptr)
        return std::nullopt;
    const auto word = slot->Find(text);
    return word ? word : slot->FindExpr(text, atLineStart);
}

TRizoParserRule& TRizoParserState::GetRuleEx(char c)
{
    auto& slot = slots_[static_cast<unsigned char>(c)];
    if (!slot)
        slot = std::make_unique<TRizoParserRule>(caseSensitive_);
    return *slot;
}
