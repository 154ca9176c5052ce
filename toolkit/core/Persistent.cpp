#include "toolkit/core/Persistent.h"

#include "toolkit/core/Exception.h"
#include "toolkit/core/Property.h"

const TPropertyTable& TPersistent::GetProperties() const
{
    static constexpr TPropertyTable kNone;
    return kNone;
}

void TPersistent::Assign(const TPersistent& source)
{
    throw EConvertError{Format("Cannot assign a %s to a %s", source.ClassName(), ClassName())};
}

void TPersistent::AssignPublished(const TPersistent& source)
{
    for (const TProperty* property : GetProperties().List()) {
        if (source.GetProperties().Find(property->Name) != property)
            continue;
        if (property->HasValue()) {
            property->SetValue(*this, property->GetValue(source));
        } else if (property->Kind() == tkReference) {
            property->SetReference(*this, property->ObjectOf(source));
        } else if (property->Kind() == tkClass) {
            TPersistent* to = property->ObjectOf(*this);
            const TPersistent* from = property->ObjectOf(source);
            if (to != nullptr && from != nullptr && to != from)
                to->Assign(*from);
        }
    }
}
