// The system's words for its error codes, and the exception that carries them.
#pragma once

#include "toolkit/core/Exception.h"
#include "toolkit/core/Strings.h"

#include <windows.h>

// Without the line break at its end. Empty for a code that the system doesn't know.
AnsiString SysErrorMessage(DWORD code);

class ESystemError : public Exception
{
public:
    // The message is what failed, then the system's reason.
    ESystemError(std::string_view failure, DWORD code);
};
