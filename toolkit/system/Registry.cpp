#include "toolkit/system/Registry.h"

#include "toolkit/system/SystemError.h"

#include <cstring>

namespace {

AnsiString NormalPath(std::string_view path)
{
    AnsiString normal;
    for (const std::string_view name : SplitWords(path, TCharSet{"\\"}))
        normal.append(normal.empty() ? "" : "\\").append(name);
    return normal;
}

} // namespace

TRegistryKey TRegistryKey::OpenForReading(HKEY root, std::string_view path)
{
    HKEY key = nullptr;
    const LONG error = RegOpenKeyExA(root, NormalPath(path).c_str(), 0, KEY_READ, &key);
    return {key, error};
}

TRegistryKey TRegistryKey::OpenForWriting(HKEY root, std::string_view path)
{
    HKEY key = nullptr;
    const LONG error = RegCreateKeyExA(root, NormalPath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                       KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    return {key, error};
}

void TRegistryKey::Delete(HKEY root, std::string_view path)
{
    const AnsiString normal = NormalPath(path);
    const TRegistryKey key = OpenForReading(root, normal);
    // An empty path would take the whole of the root.
    if (!key || normal.empty())
        return;
    char child[MAX_PATH];
    for (DWORD index = 0; RegEnumKeyA(key.key_.get(), index, child, MAX_PATH) == ERROR_SUCCESS;) {
        // A key that can't be opened stays, and makes the deletion of this one fail.
        if (OpenForReading(key.key_.get(), child))
            Delete(key.key_.get(), child);
        else
            ++index;
    }
    if (const LONG error = RegDeleteKeyA(root, normal.c_str()); error != ERROR_SUCCESS)
        throw ESystemError{Format("Невозможно удалить раздел реестра \"%s\"", normal), static_cast<DWORD>(error)};
}

std::optional<AnsiString> TRegistryKey::ReadString(std::string_view name) const
{
    auto text = Read(name, REG_SZ);
    if (text)
        text->resize(std::strlen(text->c_str()));
    return text;
}

std::optional<std::int32_t> TRegistryKey::ReadInteger(std::string_view name) const
{
    std::int32_t number = 0;
    const auto bytes = Read(name, REG_DWORD);
    if (!bytes || bytes->size() != sizeof number)
        return std::nullopt;
    std::memcpy(&number, bytes->data(), sizeof number);
    return number;
}

std::optional<AnsiString> TRegistryKey::ReadBinary(std::string_view name) const
{
    return Read(name, REG_BINARY);
}

void TRegistryKey::WriteString(std::string_view name, std::string_view text)
{
    Write(name, REG_SZ, AnsiString{text}.c_str(), text.size() + 1);
}

void TRegistryKey::WriteInteger(std::string_view name, std::int32_t number)
{
    Write(name, REG_DWORD, &number, sizeof number);
}

void TRegistryKey::WriteBinary(std::string_view name, std::string_view bytes)
{
    Write(name, REG_BINARY, bytes.data(), bytes.size());
}

std::optional<AnsiString> TRegistryKey::Read(std::string_view name, DWORD type) const
{
    if (!key_)
        return std::nullopt;
    AnsiString bytes;
    DWORD size = MAX_PATH;
    DWORD found = REG_NONE;
    LONG error = ERROR_MORE_DATA;
    while (error == ERROR_MORE_DATA) {
        bytes.resize(size);
        error = RegQueryValueExA(key_.get(), AnsiString{name}.c_str(), nullptr, &found,
                                 reinterpret_cast<BYTE*>(bytes.data()), &size);
    }
    if (error != ERROR_SUCCESS || (found == REG_EXPAND_SZ ? REG_SZ : found) != type)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

void TRegistryKey::Write(std::string_view name, DWORD type, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const BYTE*>(data);
    const LONG error = key_ ? RegSetValueExA(key_.get(), AnsiString{name}.c_str(), 0, type, bytes, size) : openError_;
    if (error != ERROR_SUCCESS)
        throw ESystemError{Format("Невозможно записать в реестр значение \"%s\"", name), static_cast<DWORD>(error)};
}
