#include "editor/syntax/Parser.h"

#include "editor/syntax/RuleText.h"
#include "toolkit/core/Publish.h"

#include <algorithm>

namespace {

int IndexOfName(const std::vector<AnsiString>& names, std::string_view name)
{
    const auto found = std::ranges::find_if(names, [&](const AnsiString& other) { return AnsiSameText(other, name); });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace

PUBLISH(TRizoParser, TCustomRizoParser, PROPERTY(Rules))

TRizoParser::TRizoParser(TComponent* owner) : TCustomRizoParser{owner}
{
    rules_.OnChange = {this, &TRizoParser::RulesChanged};
}

int TRizoParser::ParseString(int& state, std::string_view line, int& pos)
{
    TokenState = state;
    const TRizoParserState* rules = FindState(state);
    if (rules == nullptr) {
        pos = std::max(pos, Length(line)) + 1;
        return kNoToken;
    }
    int token = rules->ApplyRule(state, line, pos);
    if (const TRizoParserState* last = pos > Length(line) ? FindState(state) : nullptr)
        last->ApplySpecialExpr(state, token);
    return token;
}

void TRizoParser::GetFont(int /*token*/, TColor& color, TFontStyles& style) const
{
    color = clNone;
    style = {};
}

int TRizoParser::GetStyleByName(std::string_view name) const
{
    return IndexOfName(grammar_.TokenNames, name);
}

void TRizoParser::RulesChanged(TObject* /*sender*/)
{
    ParseRules();
    Changed();
}

void TRizoParser::ParseRules()
{
    TGrammar grammar;
    std::string_view delimiters = GetDelimiters();
    for (int i = 0; i < rules_.GetCount(); ++i) {
        switch (const TRizoRuleLine line = ParseRule(rules_[i]); line.Kind) {
        case rlState: grammar.AddState(line.Text, line.CaseSensitive); break;
        case rlToken: grammar.AddToken(line.Text); break;
        case rlDelimiters: delimiters = line.Text; break;
        case rlRule: grammar.AddRule(line.FromState, line.ToState, line.Text, line.Token); break;
        case rlIgnored: break;
        }
    }
    grammar_ = std::move(grammar);
    SafeSetDelimiters(delimiters);
}

const TRizoParserState* TRizoParser::FindState(int number) const
{
    return number >= 0 && number < std::ssize(grammar_.States) ? grammar_.States[number].get() : nullptr;
}

void TRizoParser::TGrammar::AddState(std::string_view name, bool caseSensitive)
{
    StateNames.emplace_back(name);
    CaseSensitive.push_back(caseSensitive);
}

void TRizoParser::TGrammar::AddRule(std::string_view fromState, std::string_view toState, std::string_view text,
                                    std::string_view token)
{
    const int from = IndexOfName(StateNames, fromState);
    const TRizoRule rule{.ToState = IndexOfName(StateNames, toState), .Token = IndexOfName(TokenNames, token)};
    if (from >= 0 && rule.ToState >= 0 && rule.Token >= 0)
        GetParserState(from).AddRule(text, rule);
}

TRizoParserState& TRizoParser::TGrammar::GetParserState(int number)
{
    while (std::ssize(States) <= number)
        States.push_back(std::make_unique<TRizoParserState>(CaseSensitive[States.size()]));
    return *States[number];
}
