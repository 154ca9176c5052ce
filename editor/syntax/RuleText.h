// The lines of a lexer's rule text.
//
//     // a comment
//     State=snormal,CaseSensitive
//     Token=tresword
//     Delimiters=;.,
//     snormal 'while' snormal tresword
//
// A rule reads: in this state, this text (see TRizoParserState::AddRule) leads to that state and is that token.
#pragma once

#include <string_view>

enum TRizoRuleLineKind { rlIgnored, rlState, rlToken, rlDelimiters, rlRule };

// The views point into the line.
struct TRizoRuleLine
{
    TRizoRuleLineKind Kind = rlIgnored;
    std::string_view Text{}; // what is declared, or what a rule matches
    bool CaseSensitive = false;
    std::string_view FromState{};
    std::string_view ToState{};
    std::string_view Token{};
};

TRizoRuleLine ParseRule(std::string_view line);
