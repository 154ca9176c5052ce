#include "sysinfo/SystemTable.h"

TSystemTable::TSystemTable(PFNQUERYSYSTEMINFO query, SYSTEM_INFORMATION_CLASS infoClass, ULONG firstSize)
    : size_{firstSize}
{
    const NTSTATUS status = Fill(query, infoClass);
    if (!NtSucceeded(status)) {
        buffer_.reset();
        SetLastError(static_cast<DWORD>(status));
    }
}

NTSTATUS TSystemTable::Fill(PFNQUERYSYSTEMINFO query, SYSTEM_INFORMATION_CLASS infoClass)
{
    // The size cannot wrap: an allocation fails first.
    for (;; size_ *= 2) {
        buffer_.reset();
        buffer_.reset(static_cast<std::byte*>(HeapAlloc(GetProcessHeap(), 0, size_)));
        if (!buffer_)
            return static_cast<NTSTATUS>(STATUS_NO_MEMORY);

        const NTSTATUS status = CallNative(query, infoClass, buffer_.get(), size_, nullptr);
        if (status != STATUS_INFO_LENGTH_MISMATCH)
            return status;
    }
}
