#include "editor/base/Directories.h"
#include "editor/base/Environment.h"
#include "editor/base/Messages.h"
#include "editor/base/Settings.h"

#include <doctest/doctest.h>

#include <windows.h>

using namespace Rizoutils;

TEST_CASE("messages come from the program's string table")
{
    for (const TResString& message : {Rizoconsts::SListIndexError, Rizoconsts::sReplace, Rizoconsts::sSelectAllMenu})
        CHECK(LoadResString({message.Id, ""}) == message.Text);
}

TEST_CASE("directories are made with their parents, and the settings lie in the temporary one")
{
    CHECK_FALSE(GetTempDir().ends_with('\\'));
    CHECK(Rizosettings::SettingsFileName == GetTempDir() + "\\RizoSettings.txt");

    const AnsiString outer = Format("%s\\dirs%d", GetTempDir(), GetCurrentProcessId());
    const AnsiString inner = outer + "\\inner";
    CHECK_FALSE(DirectoryExists(outer));
    CreateDirs(inner + '\\');
    CHECK(DirectoryExists(inner));
    RemoveDirectoryA(inner.c_str());
    RemoveDirectoryA(outer.c_str());
}

TEST_CASE("UTF-16 is told from plain text, and the stream is left at its start")
{
    TMemoryStream wide{{"\xFF\xFEi\0n\0t\0 \0x\0;\0", 14}};
    CHECK(IsStreamUnicode(wide));
    CHECK(wide.GetPosition() == 0);
    TMemoryStream plain{"int x = 1;\r\n"};
    CHECK_FALSE(IsStreamUnicode(plain));
}
