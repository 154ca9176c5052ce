// A copy of one page of another process: the one that was last asked for. It is all that the memory viewer keeps of
// the memory that it shows.
#pragma once

#include "sysinfo/ProcessMemory.h"

#include <array>
#include <optional>

class TPageCache
{
public:
    explicit TPageCache(HANDLE process) : process_{process} {}

    // Nothing when its page can't be read. That answer is kept like any other.
    std::optional<BYTE> ByteAt(DWORD address)
    {
        const DWORD offset = address % kPageSize;
        if (CacheAddr != address - offset) {
            CacheAddr = address - offset;
            WasRead = !ReadAvailable(process_, *CacheAddr, Cache).empty();
        }
        return WasRead ? std::optional{Cache[offset]} : std::nullopt;
    }

    void Discard() { CacheAddr.reset(); }

private:
    HANDLE process_;
    std::array<BYTE, kPageSize> Cache{};
    std::optional<DWORD> CacheAddr;
    bool WasRead = false;
};
