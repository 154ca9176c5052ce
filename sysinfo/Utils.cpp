#include "sysinfo/Utils.h"

#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <tuple>

namespace {

enum class TFileMoment { Creation, LastWrite };

BOOL GetFileDateTime(const char* path, TFileMoment moment, std::span<char> text)
{
    CopyText(text, "");
    const UniqueHandle file =
        AdoptFileHandle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    FILETIME created{};
    FILETIME written{};
    if (!file || !GetFileTime(file.get(), &created, nullptr, &written))
        return FALSE;

    const SYSTEMTIME time = ToLocalTime(moment == TFileMoment::Creation ? created : written);
    CopyText(text, Format("%02d.%02d.%d %d:%02d", time.wDay, time.wMonth, time.wYear, time.wHour, time.wMinute));
    return TRUE;
}

AnsiString DescribeError(DWORD code)
{
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
    const UniqueResource<char*, LocalFree> owner{text};
    return text ? text : "";
}

} // namespace

BOOL IsWinNT()
{
    static const bool isNt = [] {
        OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
        return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    }();
    return isNt;
}

void SetStayOnTop(HWND window, bool on)
{
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void SetNumberStyle(HWND window)
{
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | ES_NUMBER);
}

BOOL CopyStringToClipboard(std::string_view text)
{
    if (!OpenClipboard(nullptr))
        return FALSE;
    const ScopeExit close{[] { CloseClipboard(); }};
    EmptyClipboard();

    const size_t size = text.size() + 1;
    UniqueResource<HGLOBAL, GlobalFree> block{GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size)};
    auto* const bytes = static_cast<char*>(block ? GlobalLock(block.get()) : nullptr);
    if (!bytes)
        return FALSE;
    CopyText({bytes, size}, text);
    GlobalUnlock(block.get());

    if (!SetClipboardData(CF_TEXT, block.get()))
        return FALSE;
    std::ignore = block.release(); // the clipboard owns it now
    return TRUE;
}

SYSTEMTIME ToLocalTime(const FILETIME& time)
{
    FILETIME local{};
    SYSTEMTIME result{};
    FileTimeToLocalFileTime(&time, &local);
    FileTimeToSystemTime(&local, &result);
    return result;
}

BOOL GetFileCreateDateTime(const char* path, std::span<char> text)
{
    return GetFileDateTime(path, TFileMoment::Creation, text);
}

BOOL GetFileWriteDateTime(const char* path, std::span<char> text)
{
    return GetFileDateTime(path, TFileMoment::LastWrite, text);
}

void ShowGUIError(HWND window, std::string_view comment)
{
    const DWORD code = GetLastError();
    const AnsiString text =
        Format("%s\nКод ошибки: %d (0x%08x)\nОписание: %s", comment, code, code, DescribeError(code));
    MessageBoxA(window, text.c_str(), "Ошибка", MB_OK | MB_ICONSTOP);
}
