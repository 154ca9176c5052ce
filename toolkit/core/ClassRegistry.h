// The component classes that a form description may name. Registering a class again does no harm, so a form that
// uses a class beyond the toolkit's own registers it just before it loads.
#pragma once

#include "toolkit/core/Component.h"

#include <string_view>
#include <typeinfo>

using TComponentFactory = TComponent* (*)(TComponent& owner);

void RegisterComponentClass(const std::type_info& type, TComponentFactory factory);
// Null for an unknown class.
TComponentFactory FindComponentClass(std::string_view className);

template <class... Classes>
void RegisterClasses()
{
    (RegisterComponentClass(typeid(Classes),
                            [](TComponent& owner) -> TComponent* { return owner.CreateOwned<Classes>(); }),
     ...);
}
