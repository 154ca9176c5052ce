// The current directory, command line and environment of another process, read from the parameters
// block in its own memory. The process can write anything there, so no length or pointer is trusted.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

#include <vector>

// The results are emptied first, and stay empty, with TRUE, when the block makes no sense. FALSE when
// the process cannot be opened or read; what was read until then is kept.
// An entry of the environment is "name=value".
BOOL GetProcessStartupInfo(DWORD pid, AnsiString& directory, AnsiString& commandLine,
                           std::vector<AnsiString>& environment);
