// The compiled form of a regular expression, and the compiler that makes it.
//
// The operand of every repetition is a group, and the operator's state follows the group's last state. The list
// ends with a literal of code 0.
#pragma once

#include "toolkit/core/Set.h"

#include <string_view>
#include <vector>

enum TRizoRegStates : unsigned char {
    rsLiteral,
    rsAny,
    rsSet,
    rsLineStart,
    rsLineEnd,
    rsGroupBegin,
    rsGroupEnd,
    rsSlash,
    rsPlus,
    rsOr,
    rsStar
};

struct TRizoRegState
{
    TRizoRegStates Kind = rsLiteral;
    bool Negate = false;
    char Char = 0; // of rsLiteral and rsSlash
    bool SetNegate = false;
    TCharSet CharSet{};
    int Next = -1;       // the last state of the innermost repeated group that holds this state
    int First = -1;      // of an operator: the first state of its operand
    int Repetition = -1; // of an operator: its number among the operators

    bool IsOperator() const { return Kind == rsPlus || Kind == rsOr || Kind == rsStar; }
    bool IsEnd() const { return Kind == rsLiteral && Char == 0; }
    bool TestsCharacter() const { return Kind == rsLiteral || Kind == rsAny || Kind == rsSet; }
    bool SetAccepts(char c) const { return CharSet.Contains(c) != SetNegate; }
};

struct TRizoRegProgram
{
    std::vector<TRizoRegState> States;
    int RepetitionCount = 0;
    int FinalRun = -1; // where the mask ends in "*" or "+" on a single character test: the start of that group
};

// Raises "%s is invalid mask at (%d)" with the 1-based position at which the mask stopped making sense.
TRizoRegProgram CompileRegExpr(std::string_view mask, bool caseSensitive);
