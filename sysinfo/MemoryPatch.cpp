#include "sysinfo/MemoryPatch.h"

#include "sysinfo/ProcessMemory.h"

namespace {

constexpr DWORD kWritable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD kExecutable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD kCaching = PAGE_NOCACHE | PAGE_WRITECOMBINE;

DWORD WritableProtection(DWORD protection)
{
    if ((protection & kWritable) != 0)
        return protection & ~PAGE_GUARD;
    return ((protection & kExecutable) != 0 ? PAGE_EXECUTE_READWRITE : PAGE_READWRITE) | (protection & kCaching);
}

} // namespace

// One call for the whole range would tell the former protection of its first page only.
TWritableRange::TWritableRange(HANDLE process, std::uintptr_t address, size_t size) : process_{process}
{
    const size_t offset = address % kPageSize;
    const size_t pageCount = size == 0 ? 0 : (offset + size - 1) / kPageSize + 1;
    changed_.reserve(pageCount);
    for (size_t page = 0; page < pageCount && writable_; ++page)
        writable_ = MakeWritable(reinterpret_cast<void*>(address - offset + page * kPageSize));
}

TWritableRange::~TWritableRange()
{
    const DWORD error = GetLastError();
    for (const TChangedPage& page : changed_) {
        DWORD replaced = 0;
        VirtualProtectEx(process_, page.Address, kPageSize, page.FormerProtection, &replaced);
    }
    SetLastError(error);
}

bool TWritableRange::MakeWritable(void* page)
{
    const auto region = QueryRegion(process_, reinterpret_cast<std::uintptr_t>(page));
    if (!region)
        return false;
    if (region->State != MEM_COMMIT) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return false;
    }

    const DWORD wanted = WritableProtection(region->Protect);
    if (wanted == region->Protect)
        return true;
    DWORD former = 0;
    if (!VirtualProtectEx(process_, page, kPageSize, wanted, &former))
        return false;
    changed_.push_back({page, former});
    return true;
}

BOOL PatchProcessMemory(DWORD pid, std::uintptr_t address, std::span<const BYTE> bytes)
{
    constexpr DWORD kAccess = PROCESS_VM_WRITE | PROCESS_VM_OPERATION | PROCESS_QUERY_INFORMATION;
    const UniqueHandle process{OpenProcess(kAccess, FALSE, pid)};
    if (!process)
        return FALSE;
    if (bytes.empty())
        return TRUE;

    void* const target = reinterpret_cast<void*>(address);
    const TWritableRange range{process.get(), address, bytes.size()};
    if (!range || !WriteProcessMemory(process.get(), target, bytes.data(), bytes.size(), nullptr))
        return FALSE;
    FlushInstructionCache(process.get(), target, bytes.size());
    return TRUE;
}
