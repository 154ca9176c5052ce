// Writing into another process whatever the protection of its pages. The process goes on running meanwhile, so a page
// gets the right to be written and loses none that it had.
#pragma once

#include "toolkit/core/Guards.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

// Keeps the pages of a range writable while it lives, and then gives each its own protection back.
class TWritableRange : NonCopyable
{
public:
    // The handle needs PROCESS_VM_OPERATION and PROCESS_QUERY_INFORMATION.
    TWritableRange(HANDLE process, std::uintptr_t address, size_t size);
    // Keeps the last error.
    ~TWritableRange();

    // False when a page could not be made writable; the reason is the last error.
    explicit operator bool() const { return writable_; }

private:
    struct TChangedPage
    {
        void* Address;
        DWORD FormerProtection;
    };

    bool MakeWritable(void* page);

    HANDLE process_;
    std::vector<TChangedPage> changed_;
    bool writable_ = true;
};

// Writes nothing unless all of the range can be written. On failure the reason is the last error.
BOOL PatchProcessMemory(DWORD pid, std::uintptr_t address, std::span<const BYTE> bytes);
