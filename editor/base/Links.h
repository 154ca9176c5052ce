// Recognition of web and e-mail addresses in a word of text.
#pragma once

#include <string_view>

namespace Rizoutils {

// "mailto:..." in any case, or the form name@host.domain.
bool IsEmlString(std::string_view s);

// Begins with "www." or with one of the known schemes, in any case.
bool IsWWWString(std::string_view s);

bool IsHyperString(std::string_view s);

} // namespace Rizoutils
