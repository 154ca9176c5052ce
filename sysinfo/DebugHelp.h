// The debugging-help library, loaded on first use: the one that comes with NT 5.0 is too old, and the program must
// start without it. The pointers are null until LoadDebugHelp has succeeded.
#pragma once

#include "toolkit/core/Guards.h"

#include <windows.h>

#include <dbghelp.h>

namespace DebugSys {

enum class TDebugHelpStatus { Loaded, Missing, TooOld };

// Needs version 5.2 or later. A library that is refused is unloaded again; one that is accepted stays.
TDebugHelpStatus LoadDebugHelp();

inline decltype(&SymGetOptions) _SymGetOptions;
inline decltype(&SymSetOptions) _SymSetOptions;
inline decltype(&SymInitialize) _SymInitialize;
inline decltype(&SymCleanup) _SymCleanup;
inline decltype(&StackWalk) _StackWalk;
inline decltype(&SymFunctionTableAccess) _SymFunctionTableAccess;
inline decltype(&SymGetModuleBase) _SymGetModuleBase;
inline decltype(&SymGetSymFromAddr) _SymGetSymFromAddr;
inline decltype(&SymGetLineFromAddr) _SymGetLineFromAddr;
inline decltype(&SymGetModuleInfo) _SymGetModuleInfo;
inline decltype(&SymLoadModule) _SymLoadModule;
inline decltype(&SymSetContext) _SymSetContext;
inline decltype(&SymEnumSymbols) _SymEnumSymbols;
inline decltype(&SymGetTypeInfo) _SymGetTypeInfo;

// The symbols of one process, with line numbers, for as long as this lives. Without them lookups merely find nothing.
class TSymbolSession : NonCopyable
{
public:
    TSymbolSession(HANDLE process, const char* searchPath);
    ~TSymbolSession();

private:
    HANDLE process_;
};

} // namespace DebugSys
