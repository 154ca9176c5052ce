// Storing a persistent object in the registry: a value for each stored property, a subkey for each nested object.
// A string list is one text, a collection one binary value. What the registry lacks is left as it is when reading.
#pragma once

#include "toolkit/core/Property.h"
#include "toolkit/core/Stream.h"

#include <memory>
#include <string_view>

struct HKEY__;

// Moves single properties between an object and one key.
class TRizoPropsReaderWriter
{
public:
    explicit TRizoPropsReaderWriter(std::string_view key) : key_{key} {}

    void WriteProperty(const TPersistent& instance, const TProperty& property) const;
    void ReadProperty(TPersistent& instance, const TProperty& property) const;

private:
    AnsiString SubKey(const TProperty& property) const;

    AnsiString key_;
};

namespace Rizoutils {

struct TRizoRegistry
{
    HKEY__* RootKey;
};

// Says under which root all keys here lie: at first, the current user's.
TRizoRegistry& GetRegistry();

void WritePersistentToRegistry(const TPersistent& object, std::string_view key);
void ReadPersistentFromRegistry(TPersistent& object, std::string_view key);

// The kind of `value` chooses the registry type, also for reading; an empty one raises "Unknown Registry Type".
// An empty name does nothing. Reading tells whether there was a value.
void WriteVarToRegistry(std::string_view key, std::string_view name, const TVariant& value);
bool ReadVarFromRegistry(std::string_view key, std::string_view name, TVariant& value);

void WriteStreamToRegistry(std::string_view key, std::string_view name, const TMemoryStream& stream);
// Null when there is no such value.
std::unique_ptr<TMemoryStream> ReadStreamFromRegistry(std::string_view key, std::string_view name);

} // namespace Rizoutils
