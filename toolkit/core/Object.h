// The root of the classes that have an identity: they are never copied, and they can be the sender of an event.
#pragma once

#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"

#include <typeinfo>

// The name of a class as it stands in its declaration, without enclosing scopes: "TButton".
AnsiString ClassNameOf(const std::type_info& type);

class TObject : public NonCopyable
{
public:
    virtual ~TObject() = default;

    AnsiString ClassName() const { return ClassNameOf(typeid(*this)); }
};
