// The call stack of a suspended thread of another process. The raw walk trusts the chain of saved frame pointers and
// needs no symbols; the symbolic one lets the debugging-help library unwind. Both writers need a TSymbolSession for
// the process, write at most maxDepth + 1 frames, and return the new end of the text.
#pragma once

#include "sysinfo/TextCursor.h"

#include <windows.h>

#include <cstddef>
#include <vector>

namespace DebugSys {

constexpr std::size_t kDefaultStackDepth = 32;

// Innermost first, up to the first frame that cannot be read or does not return into readable memory. The limit is
// what ends a chain that loops.
std::vector<DWORD> ReadReturnAddresses(HANDLE process, DWORD framePointer, std::size_t limit);

TTextCursor WriteMiniCallStack(TTextCursor text, DWORD framePointer, DWORD pid, HANDLE process,
                               std::size_t maxDepth = kDefaultStackDepth);

// The walk changes the context.
TTextCursor WriteCallStackDetails(TTextCursor text, DWORD pid, HANDLE process, HANDLE thread, CONTEXT* context,
                                  bool withVariables, std::size_t maxDepth = kDefaultStackDepth);

} // namespace DebugSys
