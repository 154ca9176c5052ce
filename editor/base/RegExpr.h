// The editor library's own regular expressions.
//
//   .  any character          [a-z] [^a-z]  a set           ^ $  line start, line end
//   *  zero or more           +  one or more                |    zero or one (postfix)
//   {} a group                \c the character c            #65  the character with that code
//   !  negates the next character, set or group: "!{ab}*" runs up to the next "ab"
//
// A mask compiles into a flat list of states, which the matcher walks with a stack of its own. It visits no
// repetition twice at one place of the text, so the time of a match is bounded by mask size times text size.
// The end of the text reads as one character of code 0 that adds nothing to a match: "\*[^/]" also accepts an
// asterisk that ends its line. A round of a repetition counts only when it consumes something, so "{a*}+" needs an
// "a". Without case sensitivity only the Latin letters are folded, and the ends of a range are folded before the
// range is made: "[A-z]" is "[A-Z]".
#pragma once

#include "editor/base/RecordList.h"
#include "editor/base/RegStates.h"
#include "toolkit/core/Strings.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class TRizoRegExpr
{
public:
    // Raises "%s is invalid mask at (%d)" for a bad mask.
    TRizoRegExpr(std::string_view mask, bool caseSensitive);

    // Compiles another mask; a bad one leaves the former in force.
    void InitRegStates(std::string_view mask);

    // Matches at the start of the text. A match that consumes nothing has length 1, so that a lexer moves on.
    bool StringMatch(std::string_view text, bool atLineStart, int& len);

    // Finds the first match that starts at or after the 1-based pos, or backward the last that starts at or before it.
    // A match may start one place after the last character, as an empty one. On success pos is where the match starts;
    // on failure pos and matchLen are 0.
    bool Find(std::string_view text, bool forward, int& matchLen, int& pos);
    bool FindString(std::string_view text, int& pos, bool forward, int& matchLen);

    // Whether the mask is made of line anchors alone.
    bool EmptyLine() const;

    // The first state that tests a character; null when there is none.
    const TRizoRegState* GetFirstState() const;

private:
    // A place from which matching can go on.
    struct TCursor
    {
        std::size_t Pos = 0;
        int State = 0;
        bool MustConsume = false; // a "+" has begun its first round, and that is still empty
    };

    // The ways that have not been tried yet.
    using TRizoStackList = TRizoRecordList<TCursor>;

    enum class TStep { Failed, Continues, Matched };

    void StartMatching(std::string_view text, bool atLineStart);
    bool FindRegExpr(bool forward, int& matchLen, int& pos);
    std::optional<std::size_t> DoFind(std::size_t start);
    std::optional<std::size_t> DoFindAfterText();
    bool InternalFind(TCursor& cursor);
    void Push(const TCursor& cursor) { stack_.Add(cursor); }
    bool Pop(TCursor& cursor);
    TStep Step(TCursor& cursor);
    TStep TestState(TCursor& cursor) const;
    TStep EnterRepetition(TCursor& cursor);
    TStep TakeFinalRun(TCursor& cursor) const;
    TStep EndRound(TCursor& cursor);
    bool Consume(TCursor& cursor) const;
    bool FirstVisit(const TCursor& cursor);
    bool FindToken(const TRizoRegState& state, std::size_t pos) const;

    AnsiString mask_;
    bool caseSensitive_;
    TRizoRegProgram program_;

    // The match in progress; the two lists keep their memory from one match to the next.
    std::string_view text_;
    bool atLineStart_ = false;
    bool endIsCharacter_ = true;
    TRizoStackList stack_;
    std::vector<bool> visited_;
};
