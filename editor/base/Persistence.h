// Storing a persistent object by its published properties: in a stream, or as one line "key=hexadecimal" of a file.
// RegistryPersistence.h has the registry form.
#pragma once

#include "toolkit/core/Component.h"
#include "toolkit/core/Property.h"
#include "toolkit/core/StringList.h"

#include <functional>
#include <string_view>

// Carries an object that is no component through the component stream.
class TRizoHolder : public TComponent
{
    PUBLISHED

public:
    using TComponent::TComponent;

    TPersistent* P = nullptr;
};

// A file of lines "name=value". It is written back when the object goes, and so comes to exist by being read.
class TRizoIniFile : public TObject
{
public:
    explicit TRizoIniFile(std::string_view fileName);
    // Keeps a failure to itself: call UpdateFile to learn of one.
    ~TRizoIniFile() override;

    AnsiString ReadString(std::string_view name, std::string_view fallback) const;
    void WriteString(std::string_view name, std::string_view value);
    // A failure keeps the former file.
    void UpdateFile();

private:
    AnsiString fileName_;
    TStringList lines_;
    bool saved_ = false;
};

namespace Rizoutils {

// The library's own key in the registry.
inline AnsiString DefaultKey = "Software\\Veltrano\\RizoZideza\\";

void WritePersistentToStream(TStream& stream, const TPersistent& object);
void ReadPersistentFromStream(TStream& stream, TPersistent& object);

// The lines of other keys stay as they are. A missing or empty line loads nothing; a damaged one is an EStreamError.
void WritePersistentToFile(const TPersistent& object, std::string_view fileName, std::string_view key);
void ReadPersistentFromFile(TPersistent& object, std::string_view fileName, std::string_view key);

// In the order of their names.
void ForEachProperty(const TPersistent& instance, TTypeKinds kinds, const std::function<void(const TProperty&)>& action,
                     bool storedOnly);

// An object is given as its address, a wide character as a text of one character. Without a property, and for one
// that has no value, the result is empty and setting does nothing.
TVariant GetPropertyValue(const TPersistent& instance, const TProperty* property);
void SetPropertyValue(TPersistent& instance, const TProperty* property, const TVariant& value);

} // namespace Rizoutils
