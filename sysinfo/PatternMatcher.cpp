#include "sysinfo/PatternMatcher.h"

#include <algorithm>

TPatternMatcher::TPatternMatcher(std::span<const std::uint8_t> pattern, const TByteMap& map)
    : pattern_(pattern.begin(), pattern.end()), map_{map}, fallback_(pattern.size())
{
    for (size_t length = 2; length < pattern_.size(); ++length)
        fallback_[length] = Advance(fallback_[length - 1], pattern_[length - 1]);
}

size_t TPatternMatcher::Advance(size_t matched, std::uint8_t byte) const
{
    while (matched > 0 && pattern_[matched] != byte)
        matched = fallback_[matched];
    return pattern_[matched] == byte ? matched + 1 : 0;
}

std::optional<size_t> TPatternMatcher::Feed(std::span<const std::uint8_t> piece)
{
    const auto opensPattern = [this, first = pattern_.front()](std::uint8_t byte) { return map_[byte] == first; };
    size_t matched = matched_;
    for (auto next = piece.begin();;) {
        // Most bytes begin nothing, and a bare scan passes over them fastest.
        if (matched == 0)
            next = std::find_if(next, piece.end(), opensPattern);
        if (next == piece.end()) {
            matched_ = matched;
            return std::nullopt;
        }
        matched = Advance(matched, map_[*next++]);
        if (matched == pattern_.size()) {
            Reset();
            return static_cast<size_t>(next - piece.begin());
        }
    }
}
