#include "sysinfo/Symbols.h"

#include "sysinfo/DebugHelp.h"
#include "sysinfo/ProcessMemory.h"
#include "toolkit/system/Handle.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

namespace DebugSys {
namespace {

constexpr std::size_t kLongestName = 255;
constexpr DWORD kLongestSymbolName = kLongestName - sizeof(IMAGEHLP_SYMBOL);

AnsiString BoundedText(const char* text, std::size_t limit = kLongestName)
{
    return text ? AnsiString{text, strnlen(text, limit)} : AnsiString{};
}

bool AskLoadingModule(DWORD address, DWORD pid, HANDLE process, const auto& ask)
{
    SetLastError(ERROR_SUCCESS);
    return ask() || (GetLastError() == ERROR_MOD_NOT_FOUND && SymLoadModuleByAddr(address, pid, process) && ask());
}

// The headers are read as the target has them now: the file may have changed or be out of reach.
AnsiString DescribeSection(HANDLE process, DWORD imageBase, DWORD offset)
{
    IMAGE_DOS_HEADER dos;
    IMAGE_NT_HEADERS32 headers;
    if (!ReadRemote(process, imageBase, dos) || !ReadRemote(process, imageBase + dos.e_lfanew, headers) ||
        headers.Signature != IMAGE_NT_SIGNATURE)
        return {};

    const DWORD table = imageBase + dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                        headers.FileHeader.SizeOfOptionalHeader;
    for (WORD index = 0; index < headers.FileHeader.NumberOfSections; ++index) {
        IMAGE_SECTION_HEADER section;
        if (!ReadRemote(process, table + index * sizeof section, section))
            break;
        const DWORD inSection = offset - section.VirtualAddress;
        if (offset >= section.VirtualAddress && inSection < std::max(section.SizeOfRawData, section.Misc.VirtualSize))
            return Format("%s+0x%p ", BoundedText(reinterpret_cast<const char*>(section.Name), sizeof section.Name),
                          inSection);
    }
    return {};
}

} // namespace

CSymbolInfo::CSymbolInfo(DWORD address, DWORD pid, HANDLE process) : TAddressLookup{address}
{
    alignas(IMAGEHLP_SYMBOL) char record[kLongestName]{};
    auto* symbol = new (record) IMAGEHLP_SYMBOL{.SizeOfStruct = sizeof(IMAGEHLP_SYMBOL)};
    symbol->MaxNameLength = kLongestSymbolName;
    Ok = AskLoadingModule(address, pid, process, [&] { return _SymGetSymFromAddr(process, address, &Offset, symbol); });
    Name = BoundedText(record + offsetof(IMAGEHLP_SYMBOL, Name), kLongestSymbolName);
    Size = symbol->Size;
}

CLineInfo::CLineInfo(DWORD address, DWORD pid, HANDLE process) : TAddressLookup{address}
{
    IMAGEHLP_LINE line{.SizeOfStruct = sizeof line};
    Ok = AskLoadingModule(address, pid, process, [&] { return _SymGetLineFromAddr(process, address, &Offset, &line); });
    if (Ok) {
        FileName = BoundedText(line.FileName);
        LineNumber = line.LineNumber;
    }
}

CModuleInfo::CModuleInfo(DWORD address, DWORD pid, HANDLE process) : TAddressLookup{address}
{
    IMAGEHLP_MODULE info{.SizeOfStruct = sizeof info};
    Ok = AskLoadingModule(address, pid, process, [&] { return _SymGetModuleInfo(process, address, &info); });
    ImageBase = info.BaseOfImage;
    ImageSize = info.ImageSize;
    ModuleName = BoundedText(info.ModuleName, sizeof info.ModuleName);
    ImageName = BoundedText(info.ImageName);
    FileName = BoundedText(info.LoadedImageName);
}

MODULEENTRY32 GetModuleInfoByAddress(DWORD address, DWORD pid)
{
    const UniqueHandle snapshot = AdoptFileHandle(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid));
    MODULEENTRY32 entry{.dwSize = sizeof entry};
    for (bool more = snapshot && Module32First(snapshot.get(), &entry); more;
         more = Module32Next(snapshot.get(), &entry))
        if (address - reinterpret_cast<DWORD>(entry.modBaseAddr) < entry.modBaseSize)
            return entry;
    return {};
}

BOOL SymLoadModuleByAddr(DWORD address, DWORD pid, HANDLE process)
{
    const MODULEENTRY32 entry = GetModuleInfoByAddress(address, pid);
    return entry.dwSize != 0 && _SymLoadModule(process, nullptr, entry.szExePath, entry.szModule,
                                               reinterpret_cast<DWORD>(entry.modBaseAddr), entry.modBaseSize) != 0;
}

TTextCursor AddressInfo(TTextCursor text, DWORD address, DWORD pid, HANDLE process)
{
    if (const CSymbolInfo symbol{address, pid, process})
        text << Format("%s+%i ", symbol.Name, symbol.Offset);
    if (const CLineInfo line{address, pid, process})
        text << Format("File(%s) Line %i + %i ", line.FileName, line.LineNumber, line.Offset);
    if (const CModuleInfo image{address, pid, process}; image && address - image.ImageBase < image.ImageSize)
        text << DescribeSection(process, image.ImageBase, address - image.ImageBase)
             << Format("module %s ", image.ModuleName);
    return text;
}

} // namespace DebugSys
