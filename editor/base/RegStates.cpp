#include "editor/base/RegStates.h"

#include "toolkit/core/Exception.h"
#include "toolkit/core/Strings.h"

#include <climits>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kOperators = "*+|";
constexpr std::string_view kEscapableInSet = "!$*+.[]^{|}-\\";
constexpr int kNone = -1;

class TMaskCompiler
{
public:
    TMaskCompiler(std::string_view mask, bool caseSensitive) : mask_(mask), caseSensitive_(caseSensitive) {}

    TRizoRegProgram Compile() &&
    {
        while (!AtEnd())
            ReadItem();
        if (!openGroups_.empty())
            Fail();
        program_.FinalRun = FindFinalRun();
        Append({});
        return std::move(program_);
    }

private:
    int FindFinalRun() const
    {
        constexpr int kRunLength = 4; // the group's two ends, the test and the operator
        if (Count() < kRunLength)
            return kNone;
        const TRizoRegState& last = program_.States.back();
        if ((last.Kind != rsStar && last.Kind != rsPlus) || last.First != Count() - kRunLength)
            return kNone;
        const TRizoRegState& operand = program_.States[last.First + 1];
        return operand.TestsCharacter() && !operand.Negate && !operand.IsEnd() ? last.First : kNone;
    }

    void ReadItem()
    {
        switch (const char c = Take()) {
        case '^': return Append({.Kind = rsLineStart});
        case '$': return Append({.Kind = rsLineEnd});
        case '{': return OpenGroup();
        case '}': return CloseGroup();
        case '*': return AppendOperator(rsStar);
        case '+': return AppendOperator(rsPlus);
        case '|': return AppendOperator(rsOr);
        case '!': return ReadNegation();
        case '\\': return ReadEscape();
        case '.': return AppendOperand({.Kind = rsAny});
        case '[': return AppendOperand(ReadSet());
        default: return AppendOperand({.Char = Fold(c == '#' ? ReadCode() : c)});
        }
    }

    void ReadNegation()
    {
        if (AtEnd())
            Fail();
        negateNext_ = true;
        if (NextIsOneOf("{"))
            negatedDepth_ = openGroups_.size() + 1;
    }

    void ReadEscape()
    {
        const char c = Fold(Take());
        program_.States.push_back({.Kind = rsSlash, .Negate = Negated(), .Char = c});
        AppendOperand({.Char = c});
    }

    char ReadCode()
    {
        if (!NextIsDigit())
            Fail();
        int code = 0;
        while (NextIsDigit()) {
            code = code * 10 + (Take() - '0');
            if (code > UCHAR_MAX)
                Fail();
        }
        return static_cast<char>(code);
    }

    TRizoRegState ReadSet()
    {
        TRizoRegState set{.Kind = rsSet, .SetNegate = Skip('^')};
        std::optional<char> previous;
        while (!Skip(']')) {
            if (Skip('-')) {
                if (!previous)
                    Fail();
                set.CharSet = set.CharSet | TCharSet::Range(*previous, ReadSetMember());
            } else {
                previous = ReadSetMember();
                set.CharSet.Include(*previous);
            }
        }
        if (set.CharSet.IsEmpty())
            Fail();
        // The text is folded before it is compared, so a small letter that a range takes in stands for its capital:
        // "[[-{]" accepts "a" and "A" as "[a-z]" does.
        for (char c = 'a'; !caseSensitive_ && c <= 'z'; ++c) {
            if (set.CharSet.Contains(c))
                set.CharSet.Include(UpCase(c));
        }
        return set;
    }

    char ReadSetMember()
    {
        char c = Take();
        if (c == '\\' && NextIsOneOf(kEscapableInSet))
            c = Take();
        else if (c == '#' && NextIsDigit())
            c = ReadCode();
        return Fold(c);
    }

    void OpenGroup()
    {
        openGroups_.push_back(Count());
        Append({.Kind = rsGroupBegin});
    }

    void CloseGroup()
    {
        if (openGroups_.empty())
            Fail();
        Append({.Kind = rsGroupEnd});
        if (negatedDepth_ == openGroups_.size())
            negatedDepth_.reset();
        closedGroup_ = openGroups_.back();
        openGroups_.pop_back();
    }

    // A single state that is about to be repeated becomes a group of its own.
    void AppendOperand(const TRizoRegState& state)
    {
        if (!NextIsOneOf(kOperators))
            return Append(state);
        const bool negate = Negated();
        const int first = Count();
        for (const TRizoRegState& part : {TRizoRegState{.Kind = rsGroupBegin}, state, {.Kind = rsGroupEnd}}) {
            negateNext_ = negate;
            Append(part);
        }
        closedGroup_ = first;
    }

    void AppendOperator(TRizoRegStates kind)
    {
        if (closedGroup_ == kNone)
            Fail();
        const int last = Count() - 1;
        for (int i = closedGroup_; i <= last; ++i) {
            int& next = program_.States[i].Next;
            if (next == kNone)
                next = last;
            else
                i = next; // an inner repetition keeps its links
        }
        Append({.Kind = kind, .First = closedGroup_, .Repetition = program_.RepetitionCount++});
    }

    void Append(TRizoRegState state)
    {
        state.Negate = Negated();
        program_.States.push_back(state);
        negateNext_ = false;
        closedGroup_ = kNone;
    }

    bool Negated() const { return negateNext_ || negatedDepth_ == openGroups_.size(); }
    int Count() const { return static_cast<int>(program_.States.size()); }
    char Fold(char c) const { return caseSensitive_ ? c : UpCase(c); }

    bool AtEnd() const { return taken_ == mask_.size(); }
    bool NextIsOneOf(std::string_view chars) const { return !AtEnd() && chars.find(mask_[taken_]) != chars.npos; }
    bool NextIsDigit() const { return NextIsOneOf("0123456789"); }

    bool Skip(char c)
    {
        const bool found = NextIsOneOf({&c, 1});
        taken_ += found ? 1 : 0;
        return found;
    }

    char Take()
    {
        if (AtEnd())
            Fail();
        return mask_[taken_++];
    }

    // A character of code 0 is shown in the mask's own notation: the message is read as a C string.
    [[noreturn]] void Fail() const
    {
        const AnsiString shown = ReplaceStr(mask_, std::string_view{"\0", 1}, "#0");
        throw Exception(Format("%s is invalid mask at (%d)", shown, taken_));
    }

    std::string_view mask_;
    bool caseSensitive_;
    std::size_t taken_ = 0;
    TRizoRegProgram program_;
    std::vector<int> openGroups_;
    int closedGroup_ = kNone; // the first state of the group that has just closed
    bool negateNext_ = false;
    std::optional<std::size_t> negatedDepth_;
};

} // namespace

TRizoRegProgram CompileRegExpr(std::string_view mask, bool caseSensitive)
{
    return TMaskCompiler(mask, caseSensitive).Compile();
}
