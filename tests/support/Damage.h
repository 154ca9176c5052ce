// Damaged copies of good input, for showing that a reader neither crashes nor hangs.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

// A few random cuts, repeats and changes. New characters are mostly drawn from those that mean something to the reader.
inline std::string Damaged(std::string_view good, std::string_view meaningful, std::mt19937& random)
{
    constexpr std::size_t kMostChanges = 6;
    constexpr std::size_t kLongestSpan = 12;
    enum { Cut, Repeat, Insert, Overwrite, Truncate, KindCount };

    std::string text{good};
    for (std::size_t changes = 1 + random() % kMostChanges; changes > 0 && !text.empty(); --changes) {
        const std::size_t place = random() % text.size();
        const std::size_t span = 1 + random() % kLongestSpan;
        switch (random() % (changes == 1 ? KindCount : Truncate)) {
        case Cut: text.erase(place, span); break;
        case Repeat: text.insert(place, text.substr(random() % text.size(), span)); break;
        case Insert: text.insert(place, 1, meaningful[random() % meaningful.size()]); break;
        case Overwrite: text[place] = static_cast<char>(random()); break;
        default: text.resize(place);
        }
    }
    return text;
}
