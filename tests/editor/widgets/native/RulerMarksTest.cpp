#include "editor/widgets/RulerMarks.h"

#include <doctest/doctest.h>

#include <stdexcept>
#include <vector>

namespace {

struct TMark
{
    long long Number;
    int Position;

    bool operator==(const TMark&) const = default;
};

// Every mark up to the one that leaves the page, as a walk from the origin finds them.
std::vector<TMark> MarksByHand(long long origin, int direction, int first, int last, long long (*distance)(long long))
{
    std::vector<TMark> marks;
    for (long long mark = 1;; ++mark) {
        const long long position = origin + direction * distance(mark);
        if (direction > 0 ? position >= last : position <= first)
            return marks;
        if (position > first && position < last)
            marks.push_back({mark, static_cast<int>(position)});
    }
}

long long EveryEighth(long long mark)
{
    return mark * 8;
}

// Millimetres at 96 pixels per inch: a mark every 2.5 mm, rounded.
long long Millimetres(long long mark)
{
    return (mark * 2400 + 127) / 254;
}

long long CharacterCentres(long long mark)
{
    return (mark - 1) * 7 + 3;
}

} // namespace

TEST_CASE("The marks inside the page are those of a walk from the origin, wherever the origin lies")
{
    struct TCase
    {
        long long Origin;
        int First;
        int Last;
    };
    constexpr TCase kCases[] = {{36, 0, 400},  {0, 0, 400},    {400, 0, 400},     {-50, -20, 300},
                                {500, 0, 400}, {-500, 0, 400}, {1000, 990, 1010}, {37, 37, 38}};
    for (long long (*distance)(long long) : {EveryEighth, Millimetres, CharacterCentres}) {
        for (const TCase& c : kCases) {
            for (const int direction : {-1, 1}) {
                CAPTURE(c.Origin);
                CAPTURE(direction);
                std::vector<TMark> walked;
                WalkMarks(c.Origin, direction, c.First, c.Last, distance, [&](long long mark, int position) {
                    walked.push_back({mark, position});
                });
                CHECK(walked == MarksByHand(c.Origin, direction, c.First, c.Last, distance));
            }
        }
    }
}

TEST_CASE("A page far from the origin costs no more than a near one")
{
    // Each mark inside the page costs one distance; those before it must cost few.
    constexpr long long kFar = 2'000'000'000;
    constexpr int kFirst = -30;
    constexpr int kLast = 430;
    struct TCase
    {
        long long Origin;
        int Direction;
    };
    for (const TCase c : {TCase{kFar, -1}, {kFar + 400, -1}, {-kFar, 1}, {2 * kFar, -1}}) {
        CAPTURE(c.Origin);
        int distances = 0;
        const auto counted = [&](long long mark) {
            if (++distances > 1000)
                throw std::runtime_error("the walk goes through the marks before the page");
            return Millimetres(mark);
        };
        std::vector<TMark> walked;
        WalkMarks(c.Origin, c.Direction, kFirst, kLast, counted, [&](long long mark, int position) {
            walked.push_back({mark, position});
        });
        CHECK(distances < std::ssize(walked) + 100);

        // The marks just before and after those found lie outside the page, and those found follow each other.
        REQUIRE(walked.size() > 40);
        const auto positionOf = [&](long long mark) { return c.Origin + c.Direction * Millimetres(mark); };
        CHECK_FALSE((positionOf(walked.front().Number - 1) > kFirst && positionOf(walked.front().Number - 1) < kLast));
        CHECK_FALSE((positionOf(walked.back().Number + 1) > kFirst && positionOf(walked.back().Number + 1) < kLast));
        for (std::size_t i = 0; i < walked.size(); ++i) {
            CHECK(walked[i].Number == walked.front().Number + static_cast<long long>(i));
            CHECK(walked[i].Position == positionOf(walked[i].Number));
        }
    }
}
