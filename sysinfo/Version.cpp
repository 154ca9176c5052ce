#include "sysinfo/Version.h"

#include "toolkit/core/Strings.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

class TVersionBlock
{
public:
    bool Load(const char* fileName)
    {
        DWORD unused = 0;
        const DWORD size = GetFileVersionInfoSizeA(fileName, &unused);
        if (size == 0)
            return false;
        bytes_.resize(size + kSlack);
        return GetFileVersionInfoA(fileName, 0, size, bytes_.data());
    }

    // Empty when the value is missing; never reaches outside the block.
    std::string_view Query(const char* path)
    {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(bytes_.data(), path, &value, &length))
            return {};

        const std::string_view block{bytes_.data(), bytes_.size()};
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(value) - block.data());
        return offset < block.size() ? block.substr(offset, length) : std::string_view{};
    }

    template <typename Record>
    std::optional<Record> QueryRecord(const char* path)
    {
        const std::string_view value = Query(path);
        if (value.size() < sizeof(Record))
            return std::nullopt;
        Record record;
        std::memcpy(&record, value.data(), sizeof record);
        return record;
    }

    std::optional<TRANSLATION> FirstTranslation() { return QueryRecord<TRANSLATION>("\\VarFileInfo\\Translation"); }

private:
    // The system follows the resource's 16-bit lengths unchecked, and writes the ANSI form of a value behind
    // the place where they say that the resource ends. Zeros take up the farthest reach of a damaged one.
    static constexpr std::size_t kSlack = 4 * 0x10000;

    std::vector<char> bytes_;
};

AnsiString LanguageName(WORD language)
{
    char name[MAX_PATH]{};
    VerLanguageNameA(language, name, sizeof name - 1);
    return name;
}

AnsiString StringValue(TVersionBlock& block, const char* valueName)
{
    const std::optional<TRANSLATION> translation = block.FirstTranslation();
    if (!translation)
        return {};
    if (lstrcmpiA(valueName, "VersionLanguage") == 0)
        return LanguageName(translation->langID);

    const AnsiString path =
        Format("\\StringFileInfo\\%04X%04X\\%s", translation->langID, translation->charset, valueName);
    const std::string_view value = block.Query(path.c_str());
    return AnsiString{value.substr(0, value.find('\0'))};
}

std::uint64_t JoinVersion(DWORD high, DWORD low)
{
    return std::uint64_t{high} << 32 | low;
}

} // namespace

bool CModuleVersion::Init(const char* fileName)
{
    TVersionBlock block;
    if (!block.Load(fileName))
        return false;
    vsFileInfo = block.QueryRecord<VS_FIXEDFILEINFO>("\\").value_or(vsFileInfo);
    tTransl = block.FirstTranslation().value_or(tTransl);
    return vsFileInfo.dwSignature == static_cast<DWORD>(VS_FFI_SIGNATURE);
}

std::uint64_t CModuleVersion::GetFileVersion() const
{
    return JoinVersion(vsFileInfo.dwFileVersionMS, vsFileInfo.dwFileVersionLS);
}

std::uint64_t CModuleVersion::GetProductVersion() const
{
    return JoinVersion(vsFileInfo.dwProductVersionMS, vsFileInfo.dwProductVersionLS);
}

BOOL GetVersionString(const char* fileName, const char* valueName, char* buffer, DWORD bufferSize)
{
    std::fill_n(buffer, bufferSize, '\0');
    TVersionBlock block;
    if (!block.Load(fileName))
        return FALSE;
    if (bufferSize > 0)
        StringValue(block, valueName).copy(buffer, bufferSize - 1);
    return TRUE;
}
