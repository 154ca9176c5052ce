// The address space of another process: reading from it and walking its regions.
#pragma once

#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

constexpr DWORD kPageSize = 4096;

// The region is valid only during the call.
using PFNENUMMEM = void (*)(const MEMORY_BASIC_INFORMATION* region, void* param);

// With the rights to query the process and to read its memory.
UniqueHandle OpenProcessForReading(DWORD pid);

// Describes the pages from the one that holds the address up to the end of their region. Nothing past the top of the
// address space, or when the process does not tell; the reason is the last error.
std::optional<MEMORY_BASIC_INFORMATION> QueryRegion(HANDLE process, std::uintptr_t address);

// Where a walk goes on. Nothing after a region that reaches 4 GB, as one of a 64-bit process may: its end would wrap
// around and begin the walk anew, for ever.
std::optional<std::uintptr_t> AddressAfter(const MEMORY_BASIC_INFORMATION& region);

// Committed, and neither barred nor guarded. It is better to ask than to try: a read can disarm a guard page, and Wine
// reads even what the process itself cannot.
bool IsReadable(const MEMORY_BASIC_INFORMATION& region);

// Reads all of the bytes or fails.
bool ReadRemote(HANDLE process, std::uintptr_t address, void* buffer, size_t size);

template <class TValue>
requires std::is_trivially_copyable_v<TValue>
bool ReadRemote(HANDLE process, std::uintptr_t address, TValue& value)
{
    return ReadRemote(process, address, &value, sizeof value);
}

// Reads as far as the memory is readable, and returns the part of the buffer that it has filled. If that is not all,
// the reason is the last error.
std::span<BYTE> ReadAvailable(HANDLE process, std::uintptr_t address, std::span<BYTE> buffer);

// Reports every region from address 0 up, free and reserved ones too. Fails only when the process
// cannot be opened.
BOOL EnumMemRegions(DWORD pid, PFNENUMMEM callback, void* param);

// Names a page protection, whatever its guard and caching bits.
AnsiString GetProtectStr(DWORD protect);
void GetProtectStr(std::span<char> text, DWORD protect);
