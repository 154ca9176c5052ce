// A file's whole text, for checking what the program wrote.
#pragma once

#include "toolkit/core/Files.h"

#include <string_view>

inline AnsiString LoadFile(std::string_view fileName)
{
    return TFileStream{fileName, fmOpenRead}.ReadToEnd();
}
