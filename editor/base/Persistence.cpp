#include "editor/base/Persistence.h"

#include "editor/base/StringUtils.h"
#include "toolkit/core/ComponentStream.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Publish.h"

#include <algorithm>
#include <cstdint>

PUBLISH(TRizoHolder, TComponent, FIELD(P))

TRizoIniFile::TRizoIniFile(std::string_view fileName) : fileName_{fileName}
{
    if (FileExists(fileName_))
        lines_.LoadFromFile(fileName_);
}

TRizoIniFile::~TRizoIniFile()
{
    try {
        if (!saved_)
            UpdateFile();
    } catch (const std::exception&) {
        // The former file is still there, and reading must work where writing doesn't.
    }
}

AnsiString TRizoIniFile::ReadString(std::string_view name, std::string_view fallback) const
{
    const int index = lines_.IndexOfName(name);
    return index < 0 ? AnsiString{fallback} : lines_[index].substr(lines_[index].find('=') + 1);
}

void TRizoIniFile::WriteString(std::string_view name, std::string_view value)
{
    const AnsiString line = Format("%s=%s", name, value);
    if (const int index = lines_.IndexOfName(name); index >= 0)
        lines_.Put(index, line);
    else
        lines_.Add(line);
    saved_ = false;
}

void TRizoIniFile::UpdateFile()
{
    saved_ = true;
    if (!fileName_.empty())
        lines_.SaveToFile(fileName_);
}

namespace Rizoutils {
namespace {

// The object itself when it is a component, else the holder, which then refers to it.
TPersistent& StreamRoot(TPersistent& object, TRizoHolder& holder)
{
    holder.P = &object;
    return dynamic_cast<TComponent*>(&object) != nullptr ? object : holder;
}

} // namespace

void WritePersistentToStream(TStream& stream, const TPersistent& object)
{
    TRizoHolder holder{nullptr};
    WriteComponentStream(stream, StreamRoot(const_cast<TPersistent&>(object), holder));
}

void ReadPersistentFromStream(TStream& stream, TPersistent& object)
{
    TRizoHolder holder{nullptr};
    ReadComponentStream(stream, StreamRoot(object, holder));
}

void WritePersistentToFile(const TPersistent& object, std::string_view fileName, std::string_view key)
{
    TMemoryStream stream;
    WritePersistentToStream(stream, object);
    TRizoIniFile file{fileName};
    file.WriteString(key, StringToHex(stream.GetBytes()));
    file.UpdateFile();
}

void ReadPersistentFromFile(TPersistent& object, std::string_view fileName, std::string_view key)
{
    TMemoryStream stream{HexToString(TRizoIniFile{fileName}.ReadString(key, ""))};
    if (stream.GetSize() > 0)
        ReadPersistentFromStream(stream, object);
}

void ForEachProperty(const TPersistent& instance, TTypeKinds kinds, const std::function<void(const TProperty&)>& action,
                     bool storedOnly)
{
    if (!action)
        return;
    std::vector<const TProperty*> properties = instance.GetProperties().List(kinds);
    std::ranges::sort(properties, [](auto* a, auto* b) { return CompareText(a->Name, b->Name) < 0; });
    for (const TProperty* property : properties) {
        if (!storedOnly || property->IsStored(instance))
            action(*property);
    }
}

TVariant GetPropertyValue(const TPersistent& instance, const TProperty* property)
{
    if (property == nullptr || property->Kind() == tkInt64)
        return {};
    if (property->Kind() == tkClass || property->Kind() == tkReference)
        return reinterpret_cast<std::intptr_t>(property->ObjectOf(instance));
    if (!property->HasValue())
        return {};
    TVariant value = property->GetValue(instance);
    // A wide character is kept as the text of its character, as the strings are.
    if (property->Kind() == tkWChar)
        return AnsiString(1, WideToAnsi(static_cast<wchar_t>(value.ToInteger())));
    return value;
}

void SetPropertyValue(TPersistent& instance, const TProperty* property, const TVariant& value)
{
    if (property == nullptr || !property->HasValue())
        return;
    if (property->Kind() == tkWChar && value.Kind() == varString) {
        const AnsiString text = value.ToString();
        property->SetValue(instance, static_cast<std::int64_t>(text.empty() ? L'\0' : AnsiToWide(text[0])));
    } else {
        property->SetValue(instance, value);
    }
}

} // namespace Rizoutils
