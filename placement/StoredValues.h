// Named values that belong to no component, which a TFormStorage keeps beside the form's placement.
#pragma once

#include "toolkit/core/Collection.h"
#include "toolkit/core/Event.h"
#include "toolkit/core/Variant.h"

class TFormPlacement;
class TStoredValue;

// The handler may change the value on its way to the store or from it.
using TStoredValueEvent = TEvent<TStoredValue*, TVariant&>;

class TStoredValue : public TCollectionItem
{
    PUBLISHED

public:
    const AnsiString& GetName() const { return name_; }
    // Throws EListError if another item has that name.
    void SetName(std::string_view name);

    void Save(TFormPlacement& storage);
    // What was stored comes back as text; if nothing was, the value stays.
    void Restore(TFormPlacement& storage);

    TVariant Value;
    // Unless it is empty, the stored text is scrambled with it.
    AnsiString KeyString;
    TStoredValueEvent OnSave;
    TStoredValueEvent OnRestore;

private:
    AnsiString name_;
};

class TStoredValues : public TCollectionOf<TStoredValue>
{
public:
    // Case is ignored. Null when there is none.
    TStoredValue* Find(std::string_view name) const;
};
