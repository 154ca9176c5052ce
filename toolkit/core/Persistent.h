// Objects that publish properties, and so can be described in a form, stored and streamed.
#pragma once

#include "toolkit/core/Object.h"

class TPropertyTable;

class TPersistent : public TObject
{
public:
    // The class's published properties; toolkit/core/Publish.h shows how to override it. None here.
    virtual const TPropertyTable& GetProperties() const;

    // Copies the state of another object. An override hands sources that it doesn't know to this one, which throws
    // EConvertError.
    virtual void Assign(const TPersistent& source);
};
