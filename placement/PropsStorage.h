// Turns published properties of a form's components into named texts and back. Where the texts are kept is the
// business of three callbacks.
//
// What to store is a list of entries "Component.Property", each carrying its component as its object. A text that
// does not convert leaves the property as it is.
#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/core/Property.h"
#include "toolkit/core/StringList.h"

#include <functional>
#include <memory>
#include <optional>

class TCollection;

// The properties of an object that a storage may ask for: all but the events.
class TPropInfoList
{
public:
    explicit TPropInfoList(const TPersistent& object);

    // Case is ignored. Null when there is none.
    const TProperty* Find(std::string_view name) const;
    int GetCount() const { return static_cast<int>(properties_.size()); }
    const TProperty& operator[](int index) const { return *properties_.at(index); }

private:
    std::vector<const TProperty*> properties_;
};

struct TPropPath
{
    AnsiString Component;
    AnsiString Property;
};

// At the first point. Nothing unless both parts, trimmed, have text.
std::optional<TPropPath> SplitPropPath(std::string_view entry);

enum TBindDirection {
    bdFromForm, // finds each entry's component by its name
    bdToEntries // gives each entry the present name of its component
};

// Deletes the entries that can't be bound.
void BindStoredProps(const TComponent& form, TStrings& entries, TBindDirection direction);

class TPropsStorage : public TObject
{
public:
    void SaveProps(TComponent& form, TStrings& entries);
    void LoadProps(TComponent& form, TStrings& entries);

    // Of AObject.
    void StoreAnyProperty(const TProperty& property);
    void LoadAnyProperty(const TProperty& property);

    TPersistent* AObject = nullptr;
    // The form, during a save or a load.
    TComponent* Owner = nullptr;
    AnsiString Prefix;
    AnsiString Section;
    // The parameters are those of the three operations below.
    std::function<AnsiString(std::string_view, std::string_view, std::string_view)> OnReadString;
    std::function<void(std::string_view, std::string_view, std::string_view)> OnWriteString;
    std::function<void(std::string_view)> OnEraseSection;

protected:
    virtual AnsiString ReadString(std::string_view section, std::string_view name, std::string_view fallback);
    virtual void WriteString(std::string_view section, std::string_view name, std::string_view text);
    virtual void EraseSection(std::string_view section);
    virtual AnsiString GetItemName(std::string_view propertyName) const;
    // For nested objects.
    virtual std::unique_ptr<TPropsStorage> CreateStorage() const;

private:
    using TPropertyAction = void (TPropsStorage::*)(const TProperty&);

    void ForEachEntry(TComponent& form, TStrings& entries, TPropertyAction action);
    // Returns whether any value was found.
    bool ForEachNested(TPersistent& object, std::string_view section, std::string_view prefix, TPropertyAction action);
    void StoreObject(TPersistent& object, std::string_view itemName);
    void LoadObject(TPersistent& object, std::string_view itemName);
    void LoadStrings(TStrings& strings, std::string_view section);
    void LoadCollection(TCollection& collection, std::string_view section);
    std::optional<AnsiString> Read(std::string_view section, std::string_view name);
    std::optional<int> ReadCount(std::string_view section);

    bool foundValue_ = false;
};
