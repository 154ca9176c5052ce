// Routines on components and string lists.
#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/core/StringList.h"

#include <memory>
#include <string_view>

namespace Rizoutils {

// The base name with the lowest number from 1 that is free in the owner and in all owners above it.
AnsiString GetUniqueName(const TComponent* owner, std::string_view baseName);

std::unique_ptr<TStringList> CreateSortedStrings();

} // namespace Rizoutils
