#include "sysinfo/Modules.h"

#include "sysinfo/Process.h"
#include "sysinfo/ProcessMemory.h"
#include "sysinfo/Procs.h"
#include "sysinfo/ReadAhead.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <shlwapi.h>

#include <optional>
#include <vector>

namespace {

constexpr size_t kFirstModuleCount = 256;

struct ModSearchStruct
{
    const char* lpszModName;
    PFNMODSEARCH pfnModSearch;
    void* lpParam;
    const SYSTEM_PROCESSES* prc;
};

std::optional<std::vector<HMODULE>> ListModules(HANDLE process)
{
    std::vector<HMODULE> modules(kFirstModuleCount);
    // The process may load more between two calls, so one retry is not always enough.
    for (;;) {
        const DWORD size = modules.size() * sizeof(HMODULE);
        DWORD needed = 0;
        const BOOL listed = _EnumProcessModules(process, modules.data(), size, &needed);
        if (!listed && needed <= size)
            return std::nullopt;

        modules.resize(needed / sizeof(HMODULE));
        if (needed <= size)
            return modules;
    }
}

bool GetModulePath(HANDLE process, HMODULE module, std::span<char> path)
{
    // A path that fills the buffer comes back without its terminator.
    char name[MAX_PATH + 1] = {};
    if (_GetModuleFileNameEx(process, module, name, MAX_PATH) == 0)
        return false;
    CopyText(path, name);
    return true;
}

void SearchEnumModules(const char* path, void* /*base*/, DWORD /*size*/, void* state)
{
    const auto& search = *static_cast<const ModSearchStruct*>(state);
    const char* moduleName = PathFindFileNameA(path);
    if (!PathMatchSpecA(moduleName, search.lpszModName))
        return;

    const DWORD pid = search.prc->ProcessId;
    char imagePath[MAX_PATH] = {};
    GetProcessModulePath(pid, imagePath);
    search.pfnModSearch(moduleName, PathFindFileNameA(imagePath), pid, imagePath, search.lpParam);
}

void SearchEnumProcesses(const SYSTEM_PROCESSES* process, void* state)
{
    static_cast<ModSearchStruct*>(state)->prc = process;
    EnumModulesNt(process->ProcessId, SearchEnumModules, state);
}

} // namespace

BOOL EnumModulesNt(DWORD pid, PFNENUMMOD callback, void* param)
{
    const UniqueHandle process = OpenProcessForReading(pid);
    const auto modules = process ? ListModules(process.get()) : std::nullopt;
    if (!modules)
        return FALSE;

    for (const HMODULE module : *modules) {
        MODULEINFO info{};
        char path[MAX_PATH];
        if (_GetModuleInformation(process.get(), module, &info, sizeof info) &&
            GetModulePath(process.get(), module, path))
            callback(path, info.lpBaseOfDll, info.SizeOfImage, param);
    }
    return TRUE;
}

BOOL GetProcessModulePath(DWORD pid, std::span<char> path)
{
    const UniqueHandle process = OpenProcessForReading(pid);
    // Null stands for the main image, which is found without listing the other modules: that list is long, and each of
    // its entries is read from the other process.
    return process && GetModulePath(process.get(), nullptr, path);
}

void KeepProcessModulePath(const TIdentity& process, std::string_view path)
{
    TReadAhead<AnsiString>::Store().Keep(process, AnsiString{path});
}

BOOL GetProcessModulePath(const TIdentity& process, std::span<char> path)
{
    if (const std::optional<AnsiString> kept = TReadAhead<AnsiString>::Store().Take(process)) {
        CopyText(path, *kept);
        return TRUE;
    }
    return GetProcessModulePath(process.Id, path);
}

BOOL SearchForModule(const char* pattern, PFNMODSEARCH callback, void* param)
{
    ModSearchStruct search{pattern, callback, param, nullptr};
    return EnumProcessesNt(SearchEnumProcesses, &search);
}
