// The services that touch windows and files: the utilities and the table writer.
#include "sysinfo/Utils.h"

#include "sysinfo/SaveTable.h"
#include "tests/support/FileContents.h"
#include "toolkit/system/Handle.h"

#include <doctest/doctest.h>

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <vector>

namespace {

using UniqueWindow = UniqueResource<HWND, DestroyWindow>;

struct TFileFixture
{
    TFileFixture() { GetTempFileNameA("C:\\", "tst", 0, Path); }
    ~TFileFixture() { DeleteFileA(Path); }

    char Path[MAX_PATH] = {};
};

// The first row holds the captions.
UniqueWindow MakeList(std::vector<std::vector<AnsiString>> rows)
{
    InitCommonControls();
    UniqueWindow list{CreateWindowA(WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr)};
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            char* const text = rows[row][column].data();
            LVCOLUMNA caption{.mask = LVCF_TEXT, .pszText = text};
            LVITEMA cell{.mask = LVIF_TEXT, .iItem = row - 1, .iSubItem = column, .pszText = text};
            if (row == 0)
                ListView_InsertColumn(list.get(), column, &caption);
            else
                SendMessageA(list.get(), column == 0 ? LVM_INSERTITEMA : LVM_SETITEMA, 0,
                             reinterpret_cast<LPARAM>(&cell));
        }
    }
    return list;
}

} // namespace

TEST_CASE_FIXTURE(TFileFixture, "a list is saved as a table, in either code page and with any frame")
{
    const auto saved = [this](const UniqueWindow& list, TTableCodePage codePage, TTableDecoration decoration) {
        REQUIRE(SaveListView(list.get(), Path, codePage, decoration));
        return LoadFile(Path);
    };
    const UniqueWindow list = MakeList({{"Имя", "N"}, {"a", "12345"}, {"Ёж"}});
    CHECK(saved(list, tcpWindows, tdAsciiFrame) == "+-----+-------+\r\n"
                                                   "| Имя | N     |\r\n"
                                                   "+-----+-------+\r\n"
                                                   "| a   | 12345 |\r\n"
                                                   "| Ёж  |       |\r\n"
                                                   "+-----+-------+\r\n");
    CHECK(saved(list, tcpWindows, tdNone) == "Имя   N    \r\n"
                                             "a     12345\r\n"
                                             "Ёж         \r\n");
    CHECK(saved(MakeList({{"Я", "z"}}), tcpDos, tdBoxFrame) == "\xDA\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xBF\r\n"
                                                               "\xB3 \x9F \xB3 z \xB3\r\n"
                                                               "\xC3\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xB4\r\n"
                                                               "\xC0\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xD9\r\n");
    CHECK(saved(MakeList({{""}, {AnsiString(600, 'x')}}), tcpWindows, tdNone)
              .ends_with("\n" + AnsiString(511, 'x') + "\r\n"));

    CHECK_FALSE(SaveListView(list.get(), "C:\\no such folder\\table.txt", tcpWindows, tdNone));
    CHECK_FALSE(SaveListView(list.get(), "Z:\\dev\\full", tcpWindows, tdNone));
}

TEST_CASE_FIXTURE(TFileFixture, "a file's time is shown in local time")
{
    const SYSTEMTIME moment{.wYear = 2003, .wMonth = 2, .wDay = 1, .wHour = 9, .wMinute = 5};
    FILETIME local{};
    FILETIME universal{};
    SystemTimeToFileTime(&moment, &local);
    LocalFileTimeToFileTime(&local, &universal);
    SetFileTime(AdoptFileHandle(CreateFileA(Path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)).get(), nullptr,
                nullptr, &universal);

    char text[32];
    CHECK(GetFileWriteDateTime(Path, text));
    CHECK(AnsiString{text} == "01.02.2003 9:05");
    CHECK_FALSE(GetFileCreateDateTime("C:\\no such file", text));
    CHECK(AnsiString{text}.empty());
}

TEST_CASE_FIXTURE(TFileFixture, "the properties sheet opens for a file that exists, also in the root of a drive")
{
    CoInitialize(nullptr);
    CHECK_FALSE(ShowFileProperties("C:\\no such folder\\file.txt"));
    CHECK_FALSE(ShowFileProperties("C:\\no such file"));
    CHECK_FALSE(ShowFileProperties(""));

    // Wine's sheet is modal.
    const UINT_PTR closer = SetTimer(
        nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) WINAPI { PostMessageA(GetActiveWindow(), WM_CLOSE, 0, 0); });
    CHECK(ShowFileProperties(Path));
    KillTimer(nullptr, closer);
    CoUninitialize();
}

TEST_CASE("a copied text is on the clipboard, and the clipboard is free again")
{
    CHECK(CopyStringToClipboard(std::string_view{"текст и хвост"}.substr(0, 5)));
    CHECK_FALSE(CloseClipboard());
    REQUIRE(OpenClipboard(nullptr));
    const HANDLE block = GetClipboardData(CF_TEXT);
    CHECK(AnsiString{static_cast<const char*>(GlobalLock(block))} == "текст");
    GlobalUnlock(block);
    CloseClipboard();
}

TEST_CASE("the error box's text gives the comment, the code and the system's description")
{
    SetLastError(ERROR_ACCESS_DENIED);
    const AnsiString denied = LastErrorReport("Не вышло");
    CHECK(denied.starts_with("Не вышло\nКод ошибки: 5 (0x00000005)\nОписание: "));
    CHECK_FALSE(denied.ends_with("Описание: "));

    SetLastError(0xE000ABCD);
    CHECK(LastErrorReport("100%s") == "100%s\nКод ошибки: -536826931 (0xe000abcd)\nОписание: ");
}
