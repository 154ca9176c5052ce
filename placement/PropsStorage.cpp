#include "placement/PropsStorage.h"

#include "placement/PropertyText.h"
#include "placement/StringHelpers.h"
#include "toolkit/core/Collection.h"

#include <algorithm>

namespace {

constexpr std::string_view kCount = "Count";

// An item of a collection may have no value to store, so it takes a long run of missing items to prove a count wrong.
constexpr int kLongestGap = 100;

AnsiString ItemKey(int index)
{
    return Format("Item%d", index);
}

AnsiString SubSection(std::string_view section, std::string_view name)
{
    return Format("%s.%s", section, name);
}

} // namespace

TPropInfoList::TPropInfoList(const TPersistent& object)
    : properties_{object.GetProperties().List(TPropertyTable::kPropertyKinds - TTypeKinds{tkMethod, tkNumbers})}
{}

const TProperty* TPropInfoList::Find(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(properties_, [&](auto* property) { return SameText(property->Name, name); });
    return found != properties_.end() ? *found : nullptr;
}

std::optional<TPropPath> SplitPropPath(std::string_view entry)
{
    const std::size_t point = entry.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    TPropPath path{AnsiString{Trim(entry.substr(0, point))}, AnsiString{Trim(entry.substr(point + 1))}};
    if (path.Component.empty() || path.Property.empty())
        return std::nullopt;
    return path;
}

void BindStoredProps(const TComponent& form, TStrings& entries, TBindDirection direction)
{
    for (int i = entries.GetCount() - 1; i >= 0; --i) {
        const auto path = SplitPropPath(entries.Get(i));
        if (path && direction == bdFromForm)
            entries.PutObjectAt(i, form.FindComponent(path->Component));
        const auto* component = dynamic_cast<const TComponent*>(entries.GetObjectAt(i));
        if (!path || component == nullptr)
            entries.Delete(i);
        else if (direction == bdToEntries)
            entries.Put(i, Format("%s.%s", component->GetName(), path->Property));
    }
}

void TPropsStorage::SaveProps(TComponent& form, TStrings& entries)
{
    ForEachEntry(form, entries, &TPropsStorage::StoreAnyProperty);
}

void TPropsStorage::LoadProps(TComponent& form, TStrings& entries)
{
    ForEachEntry(form, entries, &TPropsStorage::LoadAnyProperty);
}

void TPropsStorage::StoreAnyProperty(const TProperty& property)
{
    const AnsiString itemName = GetItemName(property.Name);
    if (property.Kind() == tkClass) {
        if (TPersistent* object = property.ObjectOf(*AObject))
            StoreObject(*object, itemName);
    } else if (const auto text = PropertyToText(*AObject, property, Owner)) {
        WriteString(Section, itemName, Trim(*text));
    }
}

void TPropsStorage::LoadAnyProperty(const TProperty& property)
{
    const AnsiString itemName = GetItemName(property.Name);
    try {
        if (property.Kind() == tkClass) {
            if (TPersistent* object = property.ObjectOf(*AObject))
                LoadObject(*object, itemName);
        } else if (const auto text = Read(Section, itemName)) {
            TextToProperty(*AObject, property, Owner, Trim(*text));
        }
    } catch (const std::exception&) { // the property keeps its value
    }
}

AnsiString TPropsStorage::ReadString(std::string_view section, std::string_view name, std::string_view fallback)
{
    return OnReadString ? OnReadString(section, name, fallback) : AnsiString{};
}

void TPropsStorage::WriteString(std::string_view section, std::string_view name, std::string_view text)
{
    if (OnWriteString)
        OnWriteString(section, name, text);
}

void TPropsStorage::EraseSection(std::string_view section)
{
    if (OnEraseSection)
        OnEraseSection(section);
}

AnsiString TPropsStorage::GetItemName(std::string_view propertyName) const
{
    return AnsiString{Prefix}.append(propertyName);
}

std::unique_ptr<TPropsStorage> TPropsStorage::CreateStorage() const
{
    return std::make_unique<TPropsStorage>();
}

void TPropsStorage::ForEachEntry(TComponent& form, TStrings& entries, TPropertyAction action)
{
    BindStoredProps(form, entries, bdToEntries);
    const ValueGuard owner{Owner, &form};
    for (int i = 0; i < entries.GetCount(); ++i) {
        const auto path = SplitPropPath(entries.Get(i));
        if (!path)
            continue;
        AObject = static_cast<TComponent*>(entries.GetObjectAt(i));
        Prefix = path->Component + '_';
        if (const TProperty* property = TPropInfoList{*AObject}.Find(path->Property))
            (this->*action)(*property);
    }
}

bool TPropsStorage::ForEachNested(TPersistent& object, std::string_view section, std::string_view prefix,
                                  TPropertyAction action)
{
    const auto nested = CreateStorage();
    nested->AObject = &object;
    nested->Owner = Owner;
    nested->Prefix = prefix;
    nested->Section = section;
    nested->OnReadString = OnReadString;
    nested->OnWriteString = OnWriteString;
    nested->OnEraseSection = OnEraseSection;
    const TPropInfoList properties{object};
    for (int i = 0; i < properties.GetCount(); ++i)
        (*nested.*action)(properties[i]);
    foundValue_ = foundValue_ || nested->foundValue_;
    return nested->foundValue_;
}

void TPropsStorage::StoreObject(TPersistent& object, std::string_view itemName)
{
    const AnsiString section = SubSection(Section, itemName);
    if (const auto* strings = dynamic_cast<const TStrings*>(&object)) {
        EraseSection(section);
        WriteString(section, kCount, IntToStr(strings->GetCount()));
        for (int i = 0; i < strings->GetCount(); ++i)
            WriteString(section, ItemKey(i), strings->Get(i));
    } else if (const auto* collection = dynamic_cast<const TCollection*>(&object)) {
        WriteString(section, kCount, IntToStr(collection->GetCount()));
        for (int i = 0; i < collection->GetCount(); ++i) {
            const AnsiString itemSection = SubSection(section, ItemKey(i));
            EraseSection(itemSection);
            ForEachNested(collection->ItemAt(i), itemSection, {}, &TPropsStorage::StoreAnyProperty);
        }
    } else {
        ForEachNested(object, Section, Format("%s_", itemName), &TPropsStorage::StoreAnyProperty);
    }
}

void TPropsStorage::LoadObject(TPersistent& object, std::string_view itemName)
{
    if (auto* strings = dynamic_cast<TStrings*>(&object))
        LoadStrings(*strings, SubSection(Section, itemName));
    else if (auto* collection = dynamic_cast<TCollection*>(&object))
        LoadCollection(*collection, SubSection(Section, itemName));
    else
        ForEachNested(object, Section, Format("%s_", itemName), &TPropsStorage::LoadAnyProperty);
}

// The count may be damaged, so the first line that isn't there ends the list.
void TPropsStorage::LoadStrings(TStrings& strings, std::string_view section)
{
    const auto count = ReadCount(section);
    if (!count)
        return;
    const UpdateGuard update{strings};
    strings.Clear();
    for (int i = 0; i < *count; ++i) {
        const auto line = Read(section, ItemKey(i));
        if (!line)
            break;
        strings.Add(*line);
    }
}

void TPropsStorage::LoadCollection(TCollection& collection, std::string_view section)
{
    const auto count = ReadCount(section);
    if (!count)
        return;
    const UpdateGuard update{collection};
    collection.Clear();
    int provenCount = 0;
    for (int i = 0; i < *count; ++i) {
        if (ForEachNested(collection.AddItem(), SubSection(section, ItemKey(i)), {}, &TPropsStorage::LoadAnyProperty))
            provenCount = i + 1;
        if (i - provenCount >= kLongestGap) {
            while (collection.GetCount() > provenCount)
                collection.Delete(collection.GetCount() - 1);
            return;
        }
    }
}

std::optional<AnsiString> TPropsStorage::Read(std::string_view section, std::string_view name)
{
    AnsiString text = ReadString(section, name, kMissingValue);
    if (text == kMissingValue)
        return std::nullopt;
    foundValue_ = true;
    return text;
}

std::optional<int> TPropsStorage::ReadCount(std::string_view section)
{
    const int count = StrToIntDef(Read(section, kCount).value_or(""), -1);
    return count >= 0 ? std::optional{count} : std::nullopt;
}
