// Objects that publish properties, and so can be described in a form, stored and streamed.
#pragma once

#include "toolkit/core/Object.h"

class TPropertyTable;

// Opens the declaration of a class that has a table of its own; toolkit/core/Publish.h shows how to write the table.
#define PUBLISHED                                                                                                      \
public:                                                                                                                \
    const TPropertyTable& GetProperties() const override;                                                              \
                                                                                                                       \
private:

class TPersistent : public TObject
{
public:
    virtual const TPropertyTable& GetProperties() const;

    // Copies the state of another object. An override hands sources that it doesn't know to this one, which throws
    // EConvertError.
    virtual void Assign(const TPersistent& source);

protected:
    // Copies every published value, reference and nested object that the source publishes too.
    void AssignPublished(const TPersistent& source);
};
