// One state of the lexer: the rules that apply in it, filed under the characters that they can begin with.
//
// A token is found with one index into that table, then one binary search among the literal words, then the slot's
// expressions from the last added to the first.
#pragma once

#include "editor/base/FastStringList.h"
#include "editor/base/RegExpr.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct TRizoRule
{
    int ToState = 0;
    int Token = 0;
};

struct TRizoRuleMatch
{
    TRizoRule Rule;
    int Length = 0;
};

class TRizoParserRegExpr : public TRizoRegExpr
{
public:
    TRizoParserRegExpr(std::string_view mask, bool caseSensitive, TRizoRule rule)
        : TRizoRegExpr{mask, caseSensitive}, Rule{rule}
    {}

    TRizoRule Rule;
};

// The words and the expressions that begin with one character.
class TRizoParserRule
{
public:
    explicit TRizoParserRule(bool caseSensitive) : words_{caseSensitive} {}

    // A later rule for the same word wins.
    void AddRule(std::string_view word, TRizoRule rule);
    void AddExpression(TRizoParserRegExpr& expression, bool triedLast);

    // A word matches only a whole identifier.
    std::optional<TRizoRuleMatch> Find(std::string_view text) const;
    std::optional<TRizoRuleMatch> FindExpr(std::string_view text, bool atLineStart) const;

private:
    TFastStringList<TRizoRule> words_;
    std::vector<TRizoParserRegExpr*> expressions_;
};

class TRizoParserState
{
public:
    explicit TRizoParserState(bool caseSensitive) : caseSensitive_{caseSensitive} {}

    // Text in apostrophes is a literal word, "$" is a rule for the end of the line, all else is an expression.
    void AddRule(std::string_view text, TRizoRule rule);

    // The token at the 1-based pos, which moves past it. What no rule matches is token 0 and keeps the state.
    int ApplyRule(int& state, std::string_view line, int& pos) const;

    // Lets the rule for the end of the line, if there is one, overrule the line's last token.
    void ApplySpecialExpr(int& state, int& token) const;

private:
    static constexpr int kSlotCount = 256;

    static bool IsRegExpression(std::string_view text);
    void AddExpression(std::string_view mask, TRizoRule rule);
    std::optional<TRizoRuleMatch> FindRule(std::string_view text, bool atLineStart) const;

    // The slot of a character: null when nothing is filed there, or created on demand.
    const TRizoParserRule* GetRule(char c) const { return slots_[static_cast<unsigned char>(c)].get(); }
    TRizoParserRule& GetRuleEx(char c);
    char Fold(char c) const { return caseSensitive_ ? c : UpCase(c); }

    bool caseSensitive_;
    std::array<std::unique_ptr<TRizoParserRule>, kSlotCount> slots_;
    std::vector<std::unique_ptr<TRizoParserRegExpr>> expressions_;
    std::optional<TRizoRule> lineEndRule_;
};
