#include "sysinfo/Utils.h"

#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/Clipboard.h"
#include "toolkit/system/Handle.h"
#include "toolkit/system/SystemError.h"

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
    // Changing the band must not activate the window: at start-up it is not yet on the screen.
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void SetNumberStyle(HWND window)
{
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | ES_NUMBER);
}

BOOL CopyStringToClipboard(std::string_view text)
{
    return TClipboard{nullptr}.SetText(text);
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

AnsiString LastErrorReport(std::string_view comment)
{
    const DWORD code = GetLastError();
    return Format("%s\nКод ошибки: %d (0x%08x)\nОписание: %s", comment, code, code, SysErrorMessage(code));
}
