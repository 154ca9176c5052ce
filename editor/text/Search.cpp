#include "editor/text/Search.h"

#include "editor/base/Numbers.h"
#include "editor/base/StringUtils.h"

#include <algorithm>
#include <optional>

namespace {

// Positions in a line, from 1 and both included.
struct TSpan
{
    int First = 0;
    int Last = 0;

    bool operator==(const TSpan&) const = default;
};

class TLineSearch
{
public:
    TLineSearch(std::string_view text, TRizoSearchParams params, const TCharSet& delimiters,
                const TRizoMatcher& matcher)
        : forward_{params.Contains(srpForward)},
          wholeWords_{params.Contains(srpWholeWords)}, foldCase_{!params.Contains(srpCaseSensitive) && !matcher},
          text_{foldCase_ ? AnsiUpperCase(text) : AnsiString{text}}, delimiters_{delimiters}, matcher_{matcher}
    {}

    std::optional<TSpan> Find(std::string_view fullLine, int from) const
    {
        AnsiString line = Rizoutils::TrimRightEx(fullLine);
        if (foldCase_)
            line = AnsiUpperCase(line);
        // A matcher may also find an empty match after the last character, which is all that an empty line has.
        const int last = Length(line) + (matcher_ ? 1 : 0);
        from = forward_ ? std::max(from, 1) : std::min(from, last);
        while (from >= 1 && from <= last) {
            const std::optional<TSpan> match = Match(line, from);
            if (!match || !wholeWords_)
                return match;
            const TSpan word = WordAround(line, match->First);
            if (word == match)
                return match;
            from = forward_ ? std::max(word.Last, from) + 1 : std::min(word.First, from) - 1;
        }
        return std::nullopt;
    }

private:
    std::optional<TSpan> Match(std::string_view line, int pos) const
    {
        int len = Length(text_);
        if (matcher_) {
            if (!matcher_(line, pos, forward_, len))
                return std::nullopt;
        } else {
            if (forward_)
                pos = Rizoutils::FindPos(text_, line, pos);
            else
                pos = pos >= len ? Rizoutils::FindBackPos(text_, line, pos - len + 1) : 0;
            if (pos == 0)
                return std::nullopt;
        }
        return TSpan{pos, pos + len - 1};
    }

    TSpan WordAround(std::string_view line, int pos) const
    {
        const auto inWord = [&](int p) { return p >= 1 && p <= Length(line) && !delimiters_.Contains(line[p - 1]); };
        TSpan word{pos, pos};
        while (inWord(word.First - 1))
            --word.First;
        while (inWord(word.Last + 1))
            ++word.Last;
        return word;
    }

    bool forward_;
    bool wholeWords_;
    bool foldCase_;
    AnsiString text_;
    const TCharSet& delimiters_;
    const TRizoMatcher& matcher_;
};

} // namespace

bool Rizostrings::SearchInStrings(std::string_view text, const TStrings& strings, TRizoSearchParams params,
                                  const TCharSet& delimiters, TPoint& pos, int& len, const TRizoMatcher& matcher)
{
    len = Length(text);
    if (text.empty())
        return false;
    const TLineSearch search{text, params, delimiters, matcher};
    const bool forward = params.Contains(srpForward);
    const int count = strings.GetCount();
    const int wholeLine = forward ? 1 : MaxInt;
    for (int y = forward ? std::max(pos.Y, 0) : std::min(pos.Y, count - 1); y >= 0 && y < count;
         y += forward ? 1 : -1) {
        if (const auto match = search.Find(strings.Get(y), y == pos.Y ? pos.X : wholeLine)) {
            pos = {match->First, y};
            len = match->Last - match->First + 1;
            return true;
        }
    }
    return false;
}
