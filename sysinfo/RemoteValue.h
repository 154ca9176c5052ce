// Puts a value of a basic type, read from another process, into words.
#pragma once

#include "sysinfo/TextCursor.h"

#include <windows.h>

#include <stdexcept>

namespace DebugSys {

// As the debugging-help library numbers them; only those that have a form of their own.
enum class TBasicType : DWORD {
    None = 0,
    Char = 2,
    WideChar = 3,
    Int = 6,
    UInt = 7,
    Float = 8,
    Long = 13,
    ULong = 14,
    SystemString = 30,
    HResult = 31,
};

struct EUnreadableValue : std::runtime_error
{
    EUnreadableValue() : runtime_error{"The value cannot be read"} {}
};

// Writes " = " and the value, or nothing for a type and length without a form. A character type of a pointer's
// length stands for a pointer to a text. Throws EUnreadableValue.
TTextCursor FormatOutputValue(TTextCursor text, TBasicType type, ULONG64 length, DWORD address, HANDLE process);

} // namespace DebugSys
