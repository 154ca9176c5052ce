// Recognition of web and e-mail addresses in a word of text.
#pragma once

#include "toolkit/core/Strings.h"

#include <string_view>

namespace Rizoutils {

// "mailto:..." in any case, or the form name@host.domain.
bool IsEmlString(std::string_view s);

// Begins with "www." or with one of the known schemes, in any case.
bool IsWWWString(std::string_view s);

bool IsHyperString(std::string_view s);

// The address as the shell is to be given it. Without a scheme the shell takes "www.name.com" for the name of a file,
// and would run a program of that name from the current directory, so a bare web address gets "http://".
AnsiString ShellAddress(std::string_view s);

} // namespace Rizoutils
