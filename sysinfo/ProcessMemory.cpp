#include "sysinfo/ProcessMemory.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

struct TProtectionName
{
    DWORD Protection;
    std::string_view Name;
};

constexpr TProtectionName kProtectionNames[] = {
    {PAGE_NOACCESS, "No Access"},
    {PAGE_READONLY, "Read Only"},
    {PAGE_READWRITE, "Read/Write"},
    {PAGE_WRITECOPY, "Write Copy"},
    {PAGE_EXECUTE, "Execute"},
    {PAGE_EXECUTE_READ, "ExecuteRead"},
    {PAGE_EXECUTE_READWRITE, "ExecuteRdWr"},
    {PAGE_EXECUTE_WRITECOPY, "ExecuteWrCopy"},
};

bool ReadWithinPage(HANDLE process, std::uintptr_t address, std::span<BYTE> buffer)
{
    const auto region = QueryRegion(process, address);
    if (!region)
        return false;
    if (!IsReadable(*region)) {
        SetLastError(ERROR_NOACCESS);
        return false;
    }
    return ReadRemote(process, address, buffer.data(), buffer.size());
}

} // namespace

UniqueHandle OpenProcessForReading(DWORD pid)
{
    return UniqueHandle{OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid)};
}

std::optional<MEMORY_BASIC_INFORMATION> QueryRegion(HANDLE process, std::uintptr_t address)
{
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQueryEx(process, reinterpret_cast<const void*>(address), &region, sizeof region) == 0)
        return std::nullopt;
    return region;
}

std::optional<std::uintptr_t> AddressAfter(const MEMORY_BASIC_INFORMATION& region)
{
    const auto base = reinterpret_cast<std::uintptr_t>(region.BaseAddress);
    const std::uintptr_t end = base + region.RegionSize;
    return end > base ? std::optional{end} : std::nullopt;
}

bool IsReadable(const MEMORY_BASIC_INFORMATION& region)
{
    return region.State == MEM_COMMIT && (region.Protect & (PAGE_NOACCESS | PAGE_GUARD)) == 0;
}

bool ReadRemote(HANDLE process, std::uintptr_t address, void* buffer, size_t size)
{
    return ReadProcessMemory(process, reinterpret_cast<const void*>(address), buffer, size, nullptr) != FALSE;
}

std::span<BYTE> ReadAvailable(HANDLE process, std::uintptr_t address, std::span<BYTE> buffer)
{
    size_t filled = 0;
    while (filled < buffer.size()) {
        const std::uintptr_t next = address + filled;
        const size_t size = std::min<size_t>(buffer.size() - filled, kPageSize - next % kPageSize);
        if (!ReadWithinPage(process, next, buffer.subspan(filled, size)))
            break;
        filled += size;
    }
    return buffer.first(filled);
}

BOOL EnumMemRegions(DWORD pid, PFNENUMMEM callback, void* param)
{
    const UniqueHandle process = OpenProcessForReading(pid);
    if (!process)
        return FALSE;

    for (std::optional<std::uintptr_t> address = 0; address;) {
        const auto region = QueryRegion(process.get(), *address);
        if (!region)
            break;
        callback(&*region, param);
        address = AddressAfter(*region);
    }
    return TRUE;
}

AnsiString GetProtectStr(DWORD protect)
{
    constexpr DWORD kModifiers = PAGE_NOCACHE | PAGE_GUARD;
    const auto* entry = std::ranges::find(kProtectionNames, protect & ~kModifiers, &TProtectionName::Protection);
    return AnsiString{entry != std::end(kProtectionNames) ? entry->Name : "N/A"};
}

void GetProtectStr(std::span<char> text, DWORD protect)
{
    CopyText(text, GetProtectStr(protect));
}
