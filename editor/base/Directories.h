// Finding and making directories.
#pragma once

#include "toolkit/core/Strings.h"

#include <string_view>

namespace Rizoutils {

// Without a final backslash, unless it is the root of a drive.
AnsiString GetTempDir();

bool DirectoryExists(std::string_view path);

// Creates the missing parents too. A failure shows only when the directory is used.
void CreateDirs(std::string_view path);

} // namespace Rizoutils
