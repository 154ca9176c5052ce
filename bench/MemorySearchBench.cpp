// Searching 64 MB of another process without a hit, against a loop that only reads the same pages.
#include "bench/Bench.h"
#include "sysinfo/MemorySearch.h"
#include "sysinfo/ProcessMemory.h"
#include "tests/support/ChildProcess.h"

#include <stdexcept>

namespace {

constexpr std::size_t kSize = 64 * 1024 * 1024;
constexpr std::string_view kProse = "The quick brown fox jumps over the lazy dog, and then it needs a nap. "
                                    "Съешь же ещё этих мягких французских булок, да выпей чаю. ";

void ReadPages(HANDLE process, const BYTE* block)
{
    BYTE page[kPageSize];
    for (std::size_t offset = 0; offset < kSize; offset += kPageSize)
        ReadProcessMemory(process, block + offset, page, kPageSize, nullptr);
}

// The search would go on to the top of the address space, so it is stopped at the end of the block.
void SearchPages(HANDLE process, BYTE* block, AnsiString pattern, bool ignoreCase)
{
    const PFNSEARCH stopAtEnd = [](BYTE* start, BYTE* reached, void* stop) {
        if (reached == start + kSize)
            *static_cast<std::atomic<bool>*>(stop) = true;
    };
    std::atomic<bool> stop = false;
    BYTE* found = nullptr;
    ProcessSearchData(process, block, reinterpret_cast<BYTE*>(pattern.data()), pattern.size(), &found, ignoreCase,
                      stopAtEnd, &stop, &stop);
    if (!stop)
        throw std::logic_error{"The search did not cover the block"};
}

double SearchRatio(std::string_view filling, const AnsiString& pattern, bool ignoreCase)
{
    TChildProcess child;
    BYTE* const block = child.Allocate(kSize, filling);
    return TimeRatio([&] { SearchPages(child.Handle(), block, pattern, ignoreCase); },
                     [&] { ReadPages(child.Handle(), block); });
}

const Figure kExact{"memory search / bare reading", 1.25, [] { return SearchRatio(kProse, "needle", false); }};
const Figure kAnyCase{"memory search, ignoring case / bare reading", 1.75,
                      [] { return SearchRatio(kProse, "needle", true); }};
const Figure kWorst{"memory search, worst case / bare reading", 2.5,
                    [] { return SearchRatio("a", AnsiString(31, 'a') + 'b', false); }};

} // namespace
