#include "placement/StoredValues.h"

#include "placement/Placement.h"
#include "placement/StringHelpers.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"

PUBLISH(TStoredValue, TCollectionItem, PROPERTY(Name), FIELD(Value), FIELD(KeyString), FIELD(OnSave), FIELD(OnRestore))

void TStoredValue::SetName(std::string_view name)
{
    const auto* values = dynamic_cast<const TStoredValues*>(GetCollection());
    const TStoredValue* namesake = values != nullptr && !name.empty() ? values->Find(name) : nullptr;
    if (namesake != nullptr && namesake != this)
        throw EListError{Format("A stored value named %s already exists", name)};
    name_ = name;
}

void TStoredValue::Save(TFormPlacement& storage)
{
    TVariant value = Value;
    OnSave(this, value);
    const AnsiString text = value.ToString();
    storage.WriteStoreValue(storage.GetIniSection(), name_, KeyString.empty() ? text : XorEncode(KeyString, text));
}

void TStoredValue::Restore(TFormPlacement& storage)
{
    TVariant value = Value;
    const AnsiString text = storage.ReadStoreValue(storage.GetIniSection(), name_, kMissingValue);
    if (text != kMissingValue)
        value = KeyString.empty() ? text : XorDecode(KeyString, text);
    OnRestore(this, value);
    Value = value;
}

TStoredValue* TStoredValues::Find(std::string_view name) const
{
    for (TStoredValue& value : *this) {
        if (AnsiSameText(value.GetName(), name))
            return &value;
    }
    return nullptr;
}
