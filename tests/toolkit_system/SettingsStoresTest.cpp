#include "tests/support/ScratchKey.h"
#include "toolkit/system/IniFile.h"
#include "toolkit/system/SystemError.h"

#include <doctest/doctest.h>

#include <cstdio>

namespace {

void CheckKeepsTexts(TCustomIniFile& ini)
{
    for (const AnsiString& text : {AnsiString{"текст"}, AnsiString{}, AnsiString{"'quoted'"}, AnsiString(3000, 'x')}) {
        ini.WriteString("Section", "Name", text);
        CHECK(ini.ReadString("Section", "Name", "fallback") == text);
    }
    ini.WriteInteger("Other", "Number", -7);
    CHECK(ini.ReadInteger("Section", "Name", 3) == 3);
    ini.EraseSection("Section");
    ini.EraseSection("Missing");
    CHECK(ini.ReadString("Section", "Name", " fallback ") == " fallback ");
    CHECK(ini.ReadInteger("Other", "Number", 0) == -7);
}

} // namespace

TEST_CASE("an ini file keeps texts")
{
    constexpr const char* kName = "C:\\SettingsStoresTest.ini";
    const ScopeExit cleanUp{[] { std::remove(kName); }};
    TIniFile ini{kName};
    CheckKeepsTexts(ini);
    CHECK_THROWS_AS(TIniFile{"C:\\Missing\\Folder.ini"}.WriteInteger("Section", "Name", 1), ESystemError);
}

TEST_CASE_FIXTURE(TScratchKey, "the registry keeps texts, under the path or under the root")
{
    TRegIniFile ini{kPath};
    CHECK(TRegistryKey::OpenForReading(HKEY_CURRENT_USER, kPath));
    CheckKeepsTexts(ini);
    CHECK(ini.ReadInteger(Format("\\%s\\Other", kPath), "Number", 0) == -7);

    ini.WriteInteger("Other\\Below\\Deeper", "Number", 1);
    ini.EraseSection("Other");
    CHECK(ini.ReadInteger("Other\\Below\\Deeper", "Number", 0) == 0);
}

TEST_CASE_FIXTURE(TScratchKey, "a registry value is read only as its own type, and a failed write is reported")
{
    auto missing = TRegistryKey::OpenForReading(HKEY_CURRENT_USER, kPath);
    CHECK_FALSE(missing.ReadString("Name"));
    CHECK_THROWS_AS(missing.WriteString("Name", "text"), ESystemError);

    const AnsiString bytes{"a\0bc", 4};
    auto key = TRegistryKey::OpenForWriting(HKEY_CURRENT_USER, kPath);
    key.WriteInteger("Number", -2);
    key.WriteBinary("Bytes", bytes);
    CHECK(key.ReadInteger("Number") == -2);
    CHECK(key.ReadBinary("Bytes") == bytes);
    CHECK_FALSE(key.ReadString("Number"));
    CHECK_FALSE(key.ReadInteger("Bytes"));
}
