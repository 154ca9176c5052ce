// The snapshot report of a process: both call stacks of each of its threads, with parameters and locals. A thread is
// suspended only while its own stacks are read.
#pragma once

#include "toolkit/core/Strings.h"

#include <windows.h>

#include <string_view>

// DebugSys::LoadDebugHelp must have succeeded. Symbols are looked for beside the image. The report leaves out the
// calling thread. Fails, with the reason as the last error, only when the process cannot be opened.
bool GetSnapshotReport(DWORD pid, std::string_view imagePath, AnsiString& report);
