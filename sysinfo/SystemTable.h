// The answer to a system information query whose size is not known beforehand. The buffer is doubled
// until the answer fits: the size that the kernel asks for is out of date by the next call.
#pragma once

#include "sysinfo/NativeRecords.h"
#include "sysinfo/Procs.h"
#include "toolkit/system/Handle.h"

#include <cstddef>
#include <span>

class TSystemTable
{
public:
    // On failure (an unbound `query` and lack of memory included) the table is empty and the failing
    // status is the last error.
    TSystemTable(PFNQUERYSYSTEMINFO query, SYSTEM_INFORMATION_CLASS infoClass, ULONG firstSize);

    explicit operator bool() const { return buffer_ != nullptr; }

    // The whole buffer, which may be longer than the answer. Moving the table does not move it.
    std::span<const std::byte> Bytes() const { return {buffer_.get(), buffer_ ? size_ : 0}; }

private:
    static void Free(std::byte* block) { HeapFree(GetProcessHeap(), 0, block); }

    NTSTATUS Fill(PFNQUERYSYSTEMINFO query, SYSTEM_INFORMATION_CLASS infoClass);

    UniqueResource<std::byte*, Free> buffer_;
    ULONG size_;
};
