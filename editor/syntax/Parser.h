// The lexer that is driven by a rule text (see RuleText.h). It compiles the text whenever that changes.
//
// States and tokens are numbered in the order of their declarations. A rule that names one which has not been
// declared above it is ignored. A bad expression raises its error, and the former rules stay in force.
#pragma once

#include "editor/base/CustomParser.h"
#include "editor/syntax/ParserState.h"
#include "toolkit/core/StringList.h"

#include <memory>
#include <string_view>
#include <vector>

class TRizoParser : public TCustomRizoParser
{
    PUBLISHED

public:
    explicit TRizoParser(TComponent* owner);

    TStrings& GetRules() { return rules_; }

    // In a state that has no rules, the rest of the line is no token.
    int ParseString(int& state, std::string_view line, int& pos) override;

    void GetFont(int token, TColor& color, TFontStyles& style) const override;
    TColor GetColor(int /*token*/) const override { return clNone; }
    TColor GetDefaultColor() const override { return clNone; }
    int GetStyleCount() const override { return static_cast<int>(grammar_.TokenNames.size()); }
    int GetStyleByName(std::string_view name) const override;

protected:
    virtual void RulesChanged(TObject* sender);
    void ParseRules();
    const std::vector<AnsiString>& GetTokenNames() const { return grammar_.TokenNames; }

private:
    struct TGrammar
    {
        void AddState(std::string_view name, bool caseSensitive);
        void AddToken(std::string_view name) { TokenNames.emplace_back(name); }
        void AddRule(std::string_view fromState, std::string_view toState, std::string_view text,
                     std::string_view token);
        TRizoParserState& GetParserState(int number);

        std::vector<AnsiString> StateNames;
        std::vector<bool> CaseSensitive;
        std::vector<AnsiString> TokenNames;
        std::vector<std::unique_ptr<TRizoParserState>> States; // up to the last one that has a rule
    };

    const TRizoParserState* FindState(int number) const;

    TStringList rules_;
    TGrammar grammar_;
};
