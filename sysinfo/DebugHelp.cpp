#include "sysinfo/DebugHelp.h"

#include "sysinfo/Procs.h"
#include "sysinfo/Version.h"
#include "toolkit/system/Handle.h"

#include <cstdint>

namespace DebugSys {
namespace {

constexpr std::uint64_t kOldestVersion = std::uint64_t{0x00050002} << 32;

bool IsRecentEnough(HMODULE library)
{
    char path[MAX_PATH + 1]{};
    GetModuleFileNameA(library, path, MAX_PATH);
    const CModuleVersion version{path};
    return version && version.GetFileVersion() >= kOldestVersion;
}

bool BindAll(HMODULE library)
{
    return BindEntryPoint(_SymGetOptions, library, "SymGetOptions") &&
           BindEntryPoint(_SymSetOptions, library, "SymSetOptions") &&
           BindEntryPoint(_SymInitialize, library, "SymInitialize") &&
           BindEntryPoint(_SymCleanup, library, "SymCleanup") && BindEntryPoint(_StackWalk, library, "StackWalk") &&
           BindEntryPoint(_SymFunctionTableAccess, library, "SymFunctionTableAccess") &&
           BindEntryPoint(_SymGetModuleBase, library, "SymGetModuleBase") &&
           BindEntryPoint(_SymGetSymFromAddr, library, "SymGetSymFromAddr") &&
           BindEntryPoint(_SymGetLineFromAddr, library, "SymGetLineFromAddr") &&
           BindEntryPoint(_SymGetModuleInfo, library, "SymGetModuleInfo") &&
           BindEntryPoint(_SymLoadModule, library, "SymLoadModule") &&
           BindEntryPoint(_SymSetContext, library, "SymSetContext") &&
           BindEntryPoint(_SymEnumSymbols, library, "SymEnumSymbols") &&
           BindEntryPoint(_SymGetTypeInfo, library, "SymGetTypeInfo");
}

} // namespace

TDebugHelpStatus LoadDebugHelp()
{
    static HMODULE accepted = nullptr;
    if (!accepted) {
        UniqueResource<HMODULE, FreeLibrary> library{LoadLibraryA("dbghelp.dll")};
        if (!library)
            return TDebugHelpStatus::Missing;
        if (!IsRecentEnough(library.get()) || !BindAll(library.get()))
            return TDebugHelpStatus::TooOld;
        accepted = library.release();
    }
    return TDebugHelpStatus::Loaded;
}

TSymbolSession::TSymbolSession(HANDLE process, const char* searchPath) : process_{process}
{
    _SymSetOptions(_SymGetOptions() | SYMOPT_DEFERRED_LOADS | SYMOPT_LOAD_LINES);
    _SymInitialize(process, searchPath, TRUE);
}

TSymbolSession::~TSymbolSession()
{
    _SymCleanup(process_);
}

} // namespace DebugSys
