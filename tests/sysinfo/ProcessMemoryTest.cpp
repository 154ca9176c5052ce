// Walking and searching the memory of a real process.
#include "sysinfo/ProcessMemory.h"

#include "sysinfo/MemorySearch.h"
#include "sysinfo/PatternMatcher.h"
#include "tests/support/ChildProcess.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr std::ptrdiff_t kNotFound = -1;

struct TSearchFixture
{
    // The distance of the occurrence from the start.
    std::ptrdiff_t Find(BYTE* start, std::string_view pattern, bool ignoreCase = false)
    {
        Pattern = pattern;
        Reached.clear();
        const PFNSEARCH progress = [](BYTE* from, BYTE* reached, void* param) {
            auto& self = *static_cast<TSearchFixture*>(param);
            self.Reached.push_back(reached - from);
            self.Stop = self.Reached.size() == self.StopAfter;
        };
        BYTE* found = nullptr;
        const BOOL hit = ProcessSearchData(Target.Handle(), start, reinterpret_cast<BYTE*>(Pattern.data()),
                                           Pattern.size(), &found, ignoreCase, progress, this, &Stop);
        CHECK((found != nullptr) == (hit != FALSE));
        return hit ? found - start : kNotFound;
    }

    void Write(BYTE* address, std::string_view text) const
    {
        REQUIRE(WriteProcessMemory(Target.Handle(), address, text.data(), text.size(), nullptr));
    }

    void Protect(BYTE* page, DWORD protection) const
    {
        DWORD former = 0;
        REQUIRE(VirtualProtectEx(Target.Handle(), page, kPageSize, protection, &former));
    }

    TChildProcess Target;
    AnsiString Pattern;
    std::vector<std::ptrdiff_t> Reached;
    size_t StopAfter = 0;
    std::atomic<bool> Stop = false;
};

} // namespace

TEST_CASE("the regions of a process cover its address space, each with its protection")
{
    const TChildProcess child;
    using TRegions = std::vector<MEMORY_BASIC_INFORMATION>;
    TRegions regions;
    CHECK(EnumMemRegions(
        child.Pid(), [](auto region, void* list) { static_cast<TRegions*>(list)->push_back(*region); }, &regions));

    std::uintptr_t end = 0;
    AnsiString knownPages;
    for (const MEMORY_BASIC_INFORMATION& region : regions) {
        REQUIRE(reinterpret_cast<std::uintptr_t>(region.BaseAddress) == end);
        end += region.RegionSize;
        char name[32];
        GetProtectStr(name, region.Protect | PAGE_GUARD | PAGE_NOCACHE);
        if (region.State != MEM_FREE && region.AllocationBase == child.Facts().Pages)
            knownPages += Format("%d %s;", region.RegionSize / kPageSize, name);
    }
    CHECK(end >= 0x7FFE0000);
    CHECK(knownPages == "2 Read/Write;1 Read Only;1 No Access;1 N/A;");
}

TEST_CASE("a walk of regions does not wrap around at 4 GB")
{
    const auto after = [](DWORD base, DWORD size) {
        return AddressAfter({.BaseAddress = ULongToPtr(base), .RegionSize = size});
    };
    CHECK(after(0, 0x7FFE0000) == 0x7FFE0000U);
    CHECK_FALSE(after(0x7FFF0000, 0x80010000));
    CHECK_FALSE(after(0x7FFF0000, 0xF0000000));
    CHECK_FALSE(after(0x7FFF0000, 0));
}

TEST_CASE_FIXTURE(TSearchFixture, "a search finds the marker across a page border, and in another case when asked")
{
    BYTE* const marker = Target.Facts().Marker;
    CHECK(Find(nullptr, Child::kMarker) == reinterpret_cast<std::ptrdiff_t>(marker));
    CHECK(Find(marker, Child::kMarker) == 0);
    CHECK(Find(marker + 1, Child::kMarker) == kNotFound);

    const AnsiString lower = AnsiLowerCase(Child::kMarker);
    CHECK(Find(marker - 5, lower, true) == 5);
    CHECK(Pattern == AnsiUpperCase(Child::kMarker));
    StopAfter = 2;
    CHECK(Find(marker, lower) == kNotFound);
}

TEST_CASE_FIXTURE(TSearchFixture, "an occurrence may span two regions, but not memory that cannot be read")
{
    BYTE* const block = Target.Allocate(6 * kPageSize);
    const auto page = [block](int index) { return block + index * kPageSize; };
    for (const int before : {1, 3}) {
        Write(page(before) - 4, "left");
        Write(page(before + 1), "right");
    }
    Write(page(1), "right");
    Write(page(5) - 4, "leftright");
    Protect(page(1), PAGE_NOACCESS);
    REQUIRE(VirtualFreeEx(Target.Handle(), page(3), kPageSize, MEM_DECOMMIT));
    Protect(page(5), PAGE_READONLY);

    CHECK(Find(block, "leftright") == 5 * kPageSize - 4);
    CHECK(Reached == std::vector<std::ptrdiff_t>{kPageSize, 2 * kPageSize, 3 * kPageSize, 5 * kPageSize});
}

TEST_CASE_FIXTURE(TSearchFixture, "a search reads up to the page border, then whole pages, until it is stopped")
{
    BYTE* const block = Target.Allocate(5 * kPageSize);
    Write(block + 4 * kPageSize, "needle");
    StopAfter = 2;
    CHECK(Find(block + 10'000, "needle") == kNotFound);
    CHECK(Reached == std::vector<std::ptrdiff_t>{2288, 2288 + kPageSize});
}

TEST_CASE("the matcher agrees with a plain search, however the stream is cut")
{
    TByteMap map;
    std::iota(map.begin(), map.end(), std::uint8_t{0});
    map['A'] = 'a';

    std::minstd_rand random{1};
    const auto draw = [&](size_t length, std::string_view letters) {
        std::vector<std::uint8_t> bytes(length);
        std::ranges::generate(bytes, [&] { return letters[random() % letters.size()]; });
        return bytes;
    };
    for (int round = 0; round < 2000; ++round) {
        const auto pattern = draw(1 + random() % 7, "aab");
        const auto stream = draw(80, round % 2 ? "aAb" : "aAbcccc");
        const auto expected = std::search(stream.begin(), stream.end(), pattern.begin(), pattern.end(),
                                          [&](std::uint8_t seen, std::uint8_t sought) { return map[seen] == sought; });

        TPatternMatcher matcher{pattern, map};
        std::optional<size_t> taken;
        std::span rest{stream};
        while (!taken && !rest.empty()) {
            const auto piece = rest.first(1 + random() % rest.size());
            taken = matcher.Feed(piece);
            rest = rest.subspan(taken.value_or(piece.size()));
        }
        REQUIRE(taken.has_value() == (expected != stream.end()));
        if (taken)
            REQUIRE(rest.data() == &*expected + pattern.size());
    }
}
