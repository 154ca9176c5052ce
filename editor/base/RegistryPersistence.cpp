#include "editor/base/RegistryPersistence.h"

#include "editor/base/Messages.h"
#include "editor/base/Persistence.h"
#include "editor/base/StringUtils.h"
#include "toolkit/core/Collection.h"
#include "toolkit/core/Exception.h"
#include "toolkit/system/Registry.h"

#include <cstring>
#include <optional>

using namespace Rizoutils;

namespace {

// Events have no value, and a component that is only referred to is no part of the object.
constexpr TTypeKinds kStoredKinds = TPropertyTable::kPropertyKinds - TTypeKinds{tkMethod, tkNumbers, tkReference};

TRegistryKey OpenForReading(std::string_view key)
{
    return TRegistryKey::OpenForReading(GetRegistry().RootKey, key);
}

TRegistryKey OpenForWriting(std::string_view key)
{
    return TRegistryKey::OpenForWriting(GetRegistry().RootKey, key);
}

[[noreturn]] void RaiseUnknownType()
{
    throw Exception{LoadResString(Rizoconsts::sUnknownRegType)};
}

// The registry has no type for fractions: they are the bytes of a double.
void WriteFloat(TRegistryKey key, std::string_view name, double number)
{
    key.WriteBinary(name, {reinterpret_cast<const char*>(&number), sizeof number});
}

std::optional<double> ReadFloat(const TRegistryKey& key, std::string_view name)
{
    double number = 0;
    const auto bytes = key.ReadBinary(name);
    if (!bytes || bytes->size() != sizeof number)
        return std::nullopt;
    std::memcpy(&number, bytes->data(), sizeof number);
    return number;
}

std::optional<TVariant> ReadAs(TVariantKind kind, const TRegistryKey& key, std::string_view name)
{
    switch (kind) {
    case varBoolean:
        if (const auto number = key.ReadInteger(name))
            return *number != 0;
        return std::nullopt;
    case varInteger: return key.ReadInteger(name);
    case varFloat: return ReadFloat(key, name);
    case varString: return key.ReadString(name);
    default: RaiseUnknownType();
    }
}

} // namespace

void TRizoPropsReaderWriter::WriteProperty(const TPersistent& instance, const TProperty& property) const
{
    if (property.Kind() != tkClass)
        return WriteVarToRegistry(key_, property.Name, GetPropertyValue(instance, &property));

    const TPersistent* object = property.ObjectOf(instance);
    if (const auto* strings = dynamic_cast<const TStrings*>(object)) {
        WriteVarToRegistry(key_, property.Name, strings->GetText());
    } else if (dynamic_cast<const TCollection*>(object) != nullptr) {
        TMemoryStream stream;
        WritePersistentToStream(stream, *object);
        WriteStreamToRegistry(key_, property.Name, stream);
    } else if (object != nullptr) {
        WritePersistentToRegistry(*object, SubKey(property));
    }
}

void TRizoPropsReaderWriter::ReadProperty(TPersistent& instance, const TProperty& property) const
{
    if (property.Kind() != tkClass) {
        if (TVariant value = GetPropertyValue(instance, &property); ReadVarFromRegistry(key_, property.Name, value))
            SetPropertyValue(instance, &property, value);
        return;
    }

    TPersistent* object = property.ObjectOf(instance);
    if (auto* strings = dynamic_cast<TStrings*>(object)) {
        if (TVariant text{""}; ReadVarFromRegistry(key_, property.Name, text))
            strings->SetText(text.ToString());
    } else if (dynamic_cast<TCollection*>(object) != nullptr) {
        if (const auto stream = ReadStreamFromRegistry(key_, property.Name))
            ReadPersistentFromStream(*stream, *object);
    } else if (object != nullptr) {
        ReadPersistentFromRegistry(*object, SubKey(property));
    }
}

AnsiString TRizoPropsReaderWriter::SubKey(const TProperty& property) const
{
    return AddSlash(key_).append(property.Name);
}

namespace Rizoutils {

TRizoRegistry& GetRegistry()
{
    static TRizoRegistry registry{HKEY_CURRENT_USER};
    return registry;
}

void WritePersistentToRegistry(const TPersistent& object, std::string_view key)
{
    const TRizoPropsReaderWriter writer{key};
    const auto write = [&](const TProperty& property) { writer.WriteProperty(object, property); };
    ForEachProperty(object, kStoredKinds, write, true);
}

void ReadPersistentFromRegistry(TPersistent& object, std::string_view key)
{
    const TRizoPropsReaderWriter reader{key};
    const auto read = [&](const TProperty& property) { reader.ReadProperty(object, property); };
    ForEachProperty(object, kStoredKinds, read, true);
}

void WriteVarToRegistry(std::string_view key, std::string_view name, const TVariant& value)
{
    if (name.empty())
        return;
    switch (value.Kind()) {
    case varBoolean:
    case varInteger: return OpenForWriting(key).WriteInteger(name, static_cast<std::int32_t>(value.ToInteger()));
    case varFloat: return WriteFloat(OpenForWriting(key), name, static_cast<double>(value.ToFloat()));
    case varString: return OpenForWriting(key).WriteString(name, value.ToString());
    default: RaiseUnknownType();
    }
}

bool ReadVarFromRegistry(std::string_view key, std::string_view name, TVariant& value)
{
    const TRegistryKey source = OpenForReading(key);
    const auto stored = source && !name.empty() ? ReadAs(value.Kind(), source, name) : std::nullopt;
    if (stored)
        value = *stored;
    return stored.has_value();
}

void WriteStreamToRegistry(std::string_view key, std::string_view name, const TMemoryStream& stream)
{
    if (!name.empty())
        OpenForWriting(key).WriteBinary(name, stream.GetBytes());
}

std::unique_ptr<TMemoryStream> ReadStreamFromRegistry(std::string_view key, std::string_view name)
{
    const auto bytes = name.empty() ? std::nullopt : OpenForReading(key).ReadBinary(name);
    return bytes ? std::make_unique<TMemoryStream>(*bytes) : nullptr;
}

} // namespace Rizoutils
