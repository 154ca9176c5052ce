// An open key of the registry. A key that isn't there, a value that isn't and a value of another type all read as
// nothing; a write that fails is an ESystemError.
#pragma once

#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <cstdint>
#include <optional>
#include <string_view>

class TRegistryKey
{
public:
    // Backslashes at the ends of a path are of no account.
    static TRegistryKey OpenForReading(HKEY root, std::string_view path);
    // Creates what is missing of the path.
    static TRegistryKey OpenForWriting(HKEY root, std::string_view path);
    // With all that is below it; a missing key is no failure.
    static void Delete(HKEY root, std::string_view path);

    explicit operator bool() const { return key_ != nullptr; }

    std::optional<AnsiString> ReadString(std::string_view name) const;
    std::optional<std::int32_t> ReadInteger(std::string_view name) const;
    std::optional<AnsiString> ReadBinary(std::string_view name) const;

    void WriteString(std::string_view name, std::string_view text);
    void WriteInteger(std::string_view name, std::int32_t number);
    void WriteBinary(std::string_view name, std::string_view bytes);

private:
    TRegistryKey(HKEY key, LONG openError) : key_{openError == ERROR_SUCCESS ? key : nullptr}, openError_{openError} {}

    std::optional<AnsiString> Read(std::string_view name, DWORD type) const;
    void Write(std::string_view name, DWORD type, const void* data, std::size_t size);

    UniqueResource<HKEY, RegCloseKey> key_;
    LONG openError_;
};
