#include "toolkit/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

AnsiString ClassNameOf(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free};
    std::string_view name = demangled ? demangled.get() : type.name();
    name = name.substr(0, name.find('<'));
    if (const auto scopeEnd = name.rfind(':'); scopeEnd != std::string_view::npos)
        name.remove_prefix(scopeEnd + 1);
    return AnsiString{name};
}
