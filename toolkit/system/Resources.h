// The program's own file and what it carries: raw resources, the string table and the form descriptions.
#pragma once

#include "toolkit/core/Strings.h"

#include <optional>
#include <string_view>

class TComponent;

// With its directory.
AnsiString ProgramFileName();

// The bytes stay where they are for as long as the program runs.
std::optional<std::string_view> FindResourceData(const char* type, std::string_view name);

// Empty when the table has no such string.
AnsiString LoadStr(unsigned id);

// Reads resources/forms/<name>.form into the root; see toolkit/core/FormReader.h. Throws EFormError.
void ReadFormResource(TComponent& root, std::string_view name);
