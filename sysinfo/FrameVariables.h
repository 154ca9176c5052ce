// The parameters and locals of a stack frame with their values, a line each; a structure is unfolded member by member.
#pragma once

#include "sysinfo/DebugHelp.h"
#include "sysinfo/TextCursor.h"

#include <windows.h>

namespace DebugSys {

// Needs a TSymbolSession for the process. Writes nothing for a frame without symbols.
TTextCursor WriteFrameVariables(TTextCursor text, const STACKFRAME& frame, HANDLE process);

} // namespace DebugSys
