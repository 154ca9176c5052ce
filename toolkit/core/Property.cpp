#include "toolkit/core/Property.h"

#include "toolkit/core/Exception.h"

#include <algorithm>

namespace {

std::vector<std::string_view> EnumeratorsOf(const TPropertyType& type)
{
    return SplitWords(type.Enumerators, TCharSet{" "});
}

// One accessor serves readers and writers, since a getter may make its object on first use.
TPersistent& Accessible(const TPersistent& instance)
{
    return const_cast<TPersistent&>(instance);
}

} // namespace

std::string_view TPropertyType::EnumeratorName(std::int64_t ordinal) const
{
    const auto names = EnumeratorsOf(*this);
    return ordinal >= 0 && ordinal < std::ssize(names) ? names[static_cast<std::size_t>(ordinal)] : std::string_view{};
}

std::optional<int> TPropertyType::FindName(std::string_view name) const
{
    int ordinal = 0;
    for (const std::string_view enumerator : EnumeratorsOf(*this)) {
        if (SameText(enumerator, name))
            return ordinal;
        ++ordinal;
    }
    for (const TNamedValue& named : Names != nullptr ? Names() : TNamedValues{}) {
        if (SameText(named.Name, name))
            return named.Value;
    }
    return std::nullopt;
}

TVariant TProperty::GetValue(const TPersistent& instance) const
{
    return HasValue() ? Getter(Accessible(instance)) : TVariant{};
}

void TProperty::SetValue(TPersistent& instance, const TVariant& value) const
{
    if (Setter == nullptr)
        throw EConvertError{Format("%s does not take a plain value", Name)};
    if (Kind() <= tkSet && (value.ToInteger() < Type->Min || value.ToInteger() > Type->Max))
        throw EConvertError{Format("%s is out of range for %s", value.ToString(), Name)};
    Setter(instance, value);
}

TPersistent* TProperty::ObjectOf(const TPersistent& instance) const
{
    const bool isObject = Kind() == tkClass || Kind() == tkReference;
    return isObject ? static_cast<TPersistent*>(Locate(Accessible(instance))) : nullptr;
}

void TProperty::SetReference(TPersistent& instance, TPersistent* target) const
{
    if (!Link(instance, target))
        throw EConvertError{Format("%s cannot be a %s", Name, target->ClassName())};
}

void TProperty::SetHandler(TPersistent& instance, TPersistent& target, const TProperty& handler) const
{
    const bool takesArguments = handler.EventType != nullptr;
    if (takesArguments && handler.EventType != Type)
        throw EConvertError{Format("The parameters of %s do not fit %s", handler.Name, Name)};
    Type->Connect(Locate(instance), target, handler.Method, takesArguments);
}

bool TProperty::IsAtDefault(const TPersistent& instance) const
{
    return DefaultValue && GetValue(instance).ToInteger() == *DefaultValue;
}

const TProperty* TPropertyTable::Find(std::string_view name, TTypeKinds kinds) const
{
    for (const TProperty& entry : entries_) {
        if (kinds.Contains(entry.Kind()) && SameText(entry.Name, name))
            return &entry;
    }
    return base_ != nullptr ? base_->Find(name, kinds) : nullptr;
}

std::vector<const TProperty*> TPropertyTable::List(TTypeKinds kinds) const
{
    std::vector<const TProperty*> list;
    if (base_ != nullptr)
        list = base_->List(kinds);
    for (const TProperty& entry : entries_) {
        if (!kinds.Contains(entry.Kind()))
            continue;
        const auto hidden = std::ranges::find_if(list, [&](auto* other) { return SameText(other->Name, entry.Name); });
        if (hidden != list.end())
            *hidden = &entry;
        else
            list.push_back(&entry);
    }
    return list;
}
