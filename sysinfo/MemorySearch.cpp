#include "sysinfo/MemorySearch.h"

#include "sysinfo/PatternMatcher.h"
#include "sysinfo/ProcessMemory.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <span>

namespace {

TByteMap MakeByteMap(bool ignoreCase)
{
    TByteMap map;
    std::iota(map.begin(), map.end(), std::uint8_t{0});
    if (ignoreCase) {
        for (std::uint8_t& byte : map)
            CharUpperBuffA(reinterpret_cast<char*>(&byte), 1);
    }
    return map;
}

BYTE* ToPointer(std::uintptr_t address)
{
    return reinterpret_cast<BYTE*>(address);
}

struct TSearch
{
    HANDLE Process;
    BYTE* Start;
    TPatternMatcher Matcher;
    PFNSEARCH Progress;
    void* Param;
    const std::atomic<bool>* Stop;

    // Each gives the address just past the occurrence.
    std::optional<std::uintptr_t> ScanAddressSpace();
    std::optional<std::uintptr_t> ScanRegion(std::uintptr_t address, std::uintptr_t end, bool readable);
};

std::optional<std::uintptr_t> TSearch::ScanAddressSpace()
{
    for (auto address = reinterpret_cast<std::uintptr_t>(Start); !*Stop;) {
        const auto region = QueryRegion(Process, address);
        const auto end = region ? AddressAfter(*region) : std::nullopt;
        if (!end)
            break;
        if (region->State != MEM_COMMIT)
            Matcher.Reset();
        else if (const auto hit = ScanRegion(address, *end, IsReadable(*region)))
            return hit;
        address = *end;
    }
    return std::nullopt;
}

std::optional<std::uintptr_t> TSearch::ScanRegion(std::uintptr_t address, std::uintptr_t end, bool readable)
{
    std::uint8_t page[kPageSize];
    while (address < end && !*Stop) {
        const std::span chunk{page, kPageSize - address % kPageSize};
        if (readable && ReadRemote(Process, address, chunk.data(), chunk.size())) {
            if (const auto taken = Matcher.Feed(chunk))
                return address + *taken;
            address += chunk.size();
        } else {
            // The pages of a region share their protection, so the rest is no more readable.
            Matcher.Reset();
            address = end;
        }
        if (Progress)
            Progress(Start, ToPointer(address), Param);
    }
    return std::nullopt;
}

} // namespace

BOOL ProcessSearchData(HANDLE process, BYTE* start, BYTE* pattern, DWORD patternSize, BYTE** found, bool ignoreCase,
                       PFNSEARCH progress, void* param, const std::atomic<bool>* stop)
{
    if (patternSize == 0)
        return FALSE;

    const TByteMap map = MakeByteMap(ignoreCase);
    const std::span bytes{pattern, patternSize};
    for (BYTE& byte : bytes)
        byte = map[byte];

    TSearch search{process, start, {bytes, map}, progress, param, stop};
    const auto hitEnd = search.ScanAddressSpace();
    if (hitEnd)
        *found = ToPointer(*hitEnd - patternSize);
    return hitEnd.has_value();
}
