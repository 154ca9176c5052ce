// Finds a byte pattern in a stream that arrives in pieces, in time linear in the stream's length
// (Knuth, Morris and Pratt). All that it remembers of the stream is how long a prefix of the pattern the
// stream ends with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What each byte counts as when it is compared.
using TByteMap = std::array<std::uint8_t, 256>;

class TPatternMatcher
{
public:
    // The pattern is not empty, and is mapped already.
    TPatternMatcher(std::span<const std::uint8_t> pattern, const TByteMap& map);

    // How many bytes of the piece it takes to complete the pattern, if the piece completes it.
    std::optional<size_t> Feed(std::span<const std::uint8_t> piece);

    // The next piece does not adjoin the last.
    void Reset() { matched_ = 0; }

private:
    size_t Advance(size_t matched, std::uint8_t byte) const;

    std::vector<std::uint8_t> pattern_;
    TByteMap map_;
    std::vector<size_t> fallback_; // per matched length, the longest shorter one that also matches
    size_t matched_ = 0;
};
