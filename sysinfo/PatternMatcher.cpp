#include "sysinfo/PatternMatcher.h"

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
    size_t matched = matched_;
    for (size_t i = 0; i < piece.size(); ++i) {
        matched = Advance(matched, map_[piece[i]]);
        if (matched == pattern_.size()) {
            Reset();
            return i + 1;
        }
    }
    matched_ = matched;
    return std::nullopt;
}
