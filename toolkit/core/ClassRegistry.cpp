#include "toolkit/core/ClassRegistry.h"

#include <algorithm>
#include <vector>

namespace {

struct TRegisteredClass
{
    const std::type_info* Type;
    AnsiString Name;
    TComponentFactory Factory;
};

std::vector<TRegisteredClass>& RegisteredClasses()
{
    static std::vector<TRegisteredClass> classes;
    return classes;
}

} // namespace

void RegisterComponentClass(const std::type_info& type, TComponentFactory factory)
{
    auto& classes = RegisteredClasses();
    if (std::ranges::find(classes, &type, &TRegisteredClass::Type) == classes.end())
        classes.push_back({&type, ClassNameOf(type), factory});
}

TComponentFactory FindComponentClass(std::string_view className)
{
    const auto& classes = RegisteredClasses();
    const auto found = std::ranges::find(classes, className, &TRegisteredClass::Name);
    return found != classes.end() ? found->Factory : nullptr;
}
