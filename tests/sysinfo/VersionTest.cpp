#include "sysinfo/Version.h"

#include "tests/support/ChildProcess.h"
#include "toolkit/core/Guards.h"

#include <doctest/doctest.h>

#include <string_view>

namespace {

AnsiString OwnPath()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

AnsiString Value(const AnsiString& file, const char* name, DWORD size = MAX_PATH)
{
    AnsiString buffer(size + 1, '#');
    if (!GetVersionString(file.c_str(), name, buffer.data(), size))
        return Format("failed%s", buffer.c_str());
    CHECK(buffer.back() == '#');
    buffer.resize(buffer.find('\0'));
    return buffer;
}

AnsiString OwnResource()
{
    const HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION);
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, resource))), SizeofResource(nullptr, resource)};
}

std::size_t FindKey(const AnsiString& resource, std::wstring_view key)
{
    return resource.find(reinterpret_cast<const char*>(key.data()), 0, key.size() * sizeof(WCHAR));
}

void WriteImageWith(const AnsiString& path, AnsiString resource)
{
    REQUIRE(CopyFileA(TChildProcess::ImagePath().c_str(), path.c_str(), FALSE));
    const HANDLE update = BeginUpdateResourceA(path.c_str(), TRUE);
    REQUIRE(
        UpdateResourceA(update, RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO), 0, resource.data(), resource.size()));
    REQUIRE(EndUpdateResourceA(update, FALSE));
}

} // namespace

TEST_CASE("version: the program's own resource")
{
    const AnsiString file = OwnPath();
    const CModuleVersion version{file.c_str()};
    CHECK(static_cast<bool>(version));
    CHECK((version.GetFileVersion() >> 48) >= 1);
    CHECK(version.GetType() == VFT_APP);
    CHECK(version.GetTranslation().charset == 1251);

    CHECK(Value(file, "ProductName") == "Травоскоп");
    CHECK(Value(file, "ProductName", 6) == "Траво");
    CHECK(Value(file, "NoSuchValue") == "");
    char russian[MAX_PATH];
    VerLanguageNameA(0x0419, russian, MAX_PATH);
    CHECK(Value(file, "versionlanguage") == AnsiString{russian});
}

TEST_CASE("version: a file without the resource")
{
    for (const AnsiString& file : {TChildProcess::ImagePath(), AnsiString{"C:\\no such file.exe"}}) {
        CHECK(!CModuleVersion{file.c_str()});
        CHECK(Value(file, "ProductName") == "failed");
    }
}

TEST_CASE("version: a damaged resource")
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const AnsiString file = Format("%sversion%d.exe", &folder[0], GetCurrentProcessId());
    const ScopeExit remove{[&] { DeleteFileA(file.c_str()); }};
    AnsiString resource = OwnResource();

    SUBCASE("without translations there are no values")
    {
        resource[FindKey(resource, L"Translation")] = 'X';
        WriteImageWith(file, resource);
        CHECK(CModuleVersion{file.c_str()}.GetTranslation().charset == 1252);
        CHECK(Value(file, "ProductName") == "");
        CHECK(Value(file, "VersionLanguage") == "");
    }
    SUBCASE("without the signature it is not valid")
    {
        resource[resource.find("\xBD\x04\xEF\xFE")] = 0;
        WriteImageWith(file, resource);
        CHECK(!CModuleVersion{file.c_str()});
    }
    SUBCASE("a value that claims to be longer than the resource")
    {
        constexpr std::size_t kValueLengthBeforeKey = 4;
        resource.replace(FindKey(resource, L"ProductName") - kValueLengthBeforeKey, 2, "\xFF\x7F");
        WriteImageWith(file, resource);
        // Whether the system still finds it is the system's affair.
        CHECK(std::string_view{"Травоскоп"}.starts_with(Value(file, "ProductName")));
        CHECK(Value(file, "InternalName") == "Travoscope");
    }
}
