#include "toolkit/system/Resources.h"

#include "toolkit/core/FormReader.h"

#include <windows.h>

AnsiString ProgramFileName()
{
    char path[MAX_PATH];
    return {path, GetModuleFileNameA(nullptr, path, MAX_PATH)};
}

std::optional<std::string_view> FindResourceData(const char* type, std::string_view name)
{
    const HRSRC resource = FindResourceA(nullptr, AnsiString{name}.c_str(), type);
    if (resource == nullptr)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
    return std::string_view{bytes, SizeofResource(nullptr, resource)};
}

AnsiString LoadStr(unsigned id)
{
    constexpr int kLongestString = 4097;
    char text[kLongestString];
    return AnsiString(text, LoadStringA(GetModuleHandleA(nullptr), id, text, kLongestString));
}

void ReadFormResource(TComponent& root, std::string_view name)
{
    const auto description = FindResourceData("FORM", name);
    if (!description)
        throw EFormError{Format("Form %s: the program has no such resource", name)};
    ReadForm(root, name, *description);
}
