// What the other Windows tests take for granted of Wine and of the emulator beneath it.
#include "tests/support/ChildProcess.h"

#include <doctest/doctest.h>

#include <windows.h>

#include <string_view>

TEST_CASE("an access violation inside a system call is survived")
{
    void* const page = VirtualAlloc(nullptr, 1, MEM_COMMIT, PAGE_NOACCESS);
    REQUIRE(page);
    CHECK(IsBadReadPtr(page, 1));
    VirtualFree(page, 0, MEM_RELEASE);
}

TEST_CASE("literals and the system agree on code page 1251")
{
    const std::string_view text = "Ёж";
    wchar_t wide[3] = {};
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide, 2);
    CHECK(std::wstring_view{wide} == L"Ёж");
}

TEST_CASE("a file can have a Russian name")
{
    const char name[] = R"(C:\Ёж.txt)";
    CHECK(CloseHandle(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)));
    CHECK(DeleteFileA(name));
}

TEST_CASE("a second process can be started, read, patched and ended")
{
    TChildProcess child;
    DWORD value = 0;
    CHECK(ReadProcessMemory(child.Handle(), child.Facts().Value, &value, sizeof value, nullptr));
    CHECK(value == Child::kValue);

    CHECK(WriteProcessMemory(child.Handle(), child.Facts().Value, "new!", 4, nullptr));
    CHECK(child.Read(child.Facts().Value, 4) == "new!");

    CHECK(child.IsRunning());
    child.End();
    CHECK_FALSE(child.IsRunning());
}
