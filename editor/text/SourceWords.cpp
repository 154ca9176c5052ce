// Words and brackets. Both are looked for in the lines as they are displayed, so positions are columns.
#include "editor/base/Numbers.h"
#include "editor/text/EditSource.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Mates stand at the same index.
constexpr std::string_view kOpenBrackets = "(<[{";
constexpr std::string_view kCloseBrackets = ")>]}";
constexpr TCharSet kBrackets = TCharSet{kOpenBrackets} | TCharSet{kCloseBrackets};

} // namespace

bool TCustomRizoEditSource::IsDelimiter(std::string_view text, int pos) const
{
    return pos >= 1 && pos <= Length(text) && Delimiters.Contains(text[pos - 1]);
}

TWordRange TCustomRizoEditSource::GetWord(TPoint point, TRizoWordSelType selType) const
{
    const AnsiString line = lines_.Get(point.Y);
    const auto isDelimiter = [&](int pos) { return IsDelimiter(line, pos); };
    const auto inWord = [&](int pos) {
        return pos >= 1 && pos <= Length(line) && !isDelimiter(pos) && line[pos - 1] != kObjectChar;
    };
    const auto skip = [](int pos, int step, const auto& test) {
        while (test(pos))
            pos += step;
        return pos;
    };

    const int start = std::clamp(SaturatedSum(point.X, 1), 0, Length(line));
    const int beforeWord = skip(skip(start, -1, isDelimiter), -1, inWord);
    const int first = skip(beforeWord + 1, 1, isDelimiter);
    int last = skip(first, 1, inWord);
    if (last == first)
        return {};
    if (selType == wsWordAndSpace && last <= Length(line) && line[last - 1] == ' ')
        ++last;
    else if (selType == wsToNextWord)
        last = skip(last, 1, isDelimiter);
    return {first, last};
}

AnsiString TCustomRizoEditSource::GetTextAt(TPoint point, bool wordOnly) const
{
    const AnsiString line = lines_.Get(point.Y);
    const TWordRange word = GetWord(point);
    if (word.IsEmpty() || (wordOnly && (point.X < 0 || point.X >= Length(line) || IsDelimiter(line, point.X + 1))))
        return {};
    return {line.begin() + (word.First - 1), line.begin() + (word.Last - 1)};
}

bool TCustomRizoEditSource::FindCloseBracket(char open, TPoint& point) const
{
    const std::size_t pair = kOpenBrackets.find(open);
    return pair != std::string_view::npos && FindBracket(open, kCloseBrackets[pair], 1, point);
}

bool TCustomRizoEditSource::FindOpenBracket(char close, TPoint& point) const
{
    const std::size_t pair = kCloseBrackets.find(close);
    return pair != std::string_view::npos && FindBracket(close, kOpenBrackets[pair], -1, point);
}

bool TCustomRizoEditSource::FindEnclosingBrackets(TPoint point, TPoint& open, TPoint& close) const
{
    // For each kind, the closing brackets passed on the way back that still lack their mates. A kind that is never
    // closed behind the point is out of the running, which keeps the walk linear.
    std::array<int, kOpenBrackets.size()> unmatched{};
    std::array<bool, kOpenBrackets.size()> neverClosed{};
    for (int y = std::min(point.Y, lines_.GetCount() - 1); y >= 0; --y) {
        const AnsiString line = lines_.Get(y);
        for (int x = (y == point.Y ? std::min(point.X, Length(line)) : Length(line)) - 1; x >= 0; --x) {
            if (!kBrackets.Contains(line[x]))
                continue;
            const std::size_t kind = kOpenBrackets.find(line[x]);
            if (kind == std::string_view::npos) {
                ++unmatched[kCloseBrackets.find(line[x])];
            } else if (unmatched[kind] > 0) {
                --unmatched[kind];
            } else if (!neverClosed[kind]) {
                open = close = {x, y};
                if (FindCloseBracket(line[x], close))
                    return true;
                neverClosed[kind] = true;
            }
        }
    }
    return false;
}

// Brackets in strings and comments count like any other.
bool TCustomRizoEditSource::FindBracket(char bracket, char mate, int step, TPoint& point) const
{
    int depth = 1;
    for (int y = point.Y; y >= 0 && y < lines_.GetCount(); y += step) {
        const AnsiString line = lines_.Get(y);
        const int lineEdge = step > 0 ? -1 : Length(line);
        const int beside = y == point.Y ? std::clamp(point.X, -1, Length(line)) : lineEdge;
        for (int x = beside + step; x >= 0 && x < Length(line); x += step) {
            depth += line[x] == bracket ? 1 : line[x] == mate ? -1 : 0;
            if (depth == 0) {
                point = {x, y};
                return true;
            }
        }
    }
    return false;
}
