// Published properties as their readers see them: the form reader, the component stream and the storages.
// toolkit/core/Publish.h makes the tables.
#pragma once

#include "toolkit/core/NamedValue.h"
#include "toolkit/core/Persistent.h"
#include "toolkit/core/Variant.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum TTypeKind : std::uint8_t {
    // Their values are integers: a character's code, an enumerator's number, a set's bits.
    tkInteger,
    tkInt64,
    tkChar,
    tkWChar,
    tkEnumeration, // booleans included
    tkSet,
    // Other values.
    tkFloat,
    tkString,
    tkWString,
    tkVariant,
    // No values.
    tkClass,     // an object that is part of this one
    tkReference, // another component
    tkMethod,    // an event
    tkNumbers,   // a few integers that a form hands to one method
    // Not properties, but what a form offers to its description.
    tkHandler,
    tkChild,
};
using TTypeKinds = TSet<TTypeKind>;

struct TPropertyType
{
    TTypeKind Kind;
    // Of a floating-point type, its significant digits; of tkNumbers, how many.
    std::uint8_t Size = 0;
    // The range of the values that are integers.
    std::int64_t Min = INT64_MIN;
    std::int64_t Max = INT64_MAX;
    // Of an enumeration or a set's members: the names from 0 up, each followed by a blank.
    std::string_view Enumerators;
    TNamedValues (*Names)() = nullptr;
    // Of an event. `method` points to a member of TObject that takes the event's arguments, or none.
    void (*Connect)(void* event, TObject& target, const void* method, bool takesArguments) = nullptr;

    // Empty for a number that has no name.
    std::string_view EnumeratorName(std::int64_t ordinal) const;
    // An enumerator, a member of a set or a named value; case is ignored.
    std::optional<int> FindName(std::string_view name) const;
};

struct TProperty
{
    TTypeKind Kind() const { return Type->Kind; }

    // Whether GetValue applies. SetValue converts, and throws EConvertError for what the type can't hold.
    bool HasValue() const { return Getter != nullptr; }
    TVariant GetValue(const TPersistent& instance) const;
    void SetValue(TPersistent& instance, const TVariant& value) const;

    // Of tkClass and tkReference; may be null.
    TPersistent* ObjectOf(const TPersistent& instance) const;
    // Of tkReference and tkChild. Throws EConvertError for an object of the wrong class.
    void SetReference(TPersistent& instance, TPersistent* target) const;
    // Of tkMethod. Throws EConvertError if the handler's parameters are not the event's.
    void SetHandler(TPersistent& instance, TPersistent& target, const TProperty& handler) const;

    bool IsStored(const TPersistent& instance) const { return StoredCondition == nullptr || StoredCondition(instance); }
    bool IsAtDefault(const TPersistent& instance) const;

    // Qualifiers for a table's entry. The component stream leaves out what is not stored or is at its default.
    constexpr TProperty StoredIf(bool (*condition)(const TPersistent&)) const
    {
        TProperty property = *this;
        property.StoredCondition = condition;
        return property;
    }

    constexpr TProperty NotStored() const
    {
        return StoredIf([](const TPersistent&) { return false; });
    }

    constexpr TProperty Default(int value) const
    {
        TProperty property = *this;
        property.DefaultValue = value;
        return property;
    }

    std::string_view Name;
    const TPropertyType* Type = nullptr;
    // Each kind uses one or two of these.
    TVariant (*Getter)(TPersistent&) = nullptr;
    void (*Setter)(TPersistent&, const TVariant&) = nullptr;
    void* (*Locate)(TPersistent&) = nullptr;
    bool (*Link)(TPersistent&, TPersistent*) = nullptr;
    void (*SetNumbers)(TPersistent&, const int*) = nullptr;
    const void* Method = nullptr;
    const TPropertyType* EventType = nullptr; // null for a handler without parameters, which fits every event

    bool (*StoredCondition)(const TPersistent&) = nullptr;
    std::optional<int> DefaultValue;
};

// The entries of one class, on top of those of its base. Names are found without regard to case, and an entry hides
// an inherited one of the same name.
class TPropertyTable
{
public:
    constexpr TPropertyTable() = default;
    constexpr TPropertyTable(const TPropertyTable& base, std::span<const TProperty> entries)
        : base_{&base}, entries_{entries}
    {}

    static constexpr TTypeKinds kPropertyKinds = TTypeKinds::FromBits((1U << tkHandler) - 1);

    // Null when there is none.
    const TProperty* Find(std::string_view name, TTypeKinds kinds = kPropertyKinds) const;
    // In the order of publication, the base's first.
    std::vector<const TProperty*> List(TTypeKinds kinds = kPropertyKinds) const;

private:
    const TPropertyTable* base_ = nullptr;
    std::span<const TProperty> entries_;
};
