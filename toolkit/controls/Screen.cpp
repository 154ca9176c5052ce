#include "toolkit/controls/Screen.h"

#include "toolkit/controls/Message.h"
#include "toolkit/system/Win32Geometry.h"

TNamedValues NamesOf(TCursor /*type*/)
{
    static constexpr TNamedValue kNames[] = {
        NAMED_VALUE(crDefault), NAMED_VALUE(crArrow),  NAMED_VALUE(crIBeam),
        NAMED_VALUE(crSizeNS),  NAMED_VALUE(crSizeWE), NAMED_VALUE(crHourGlass),
        NAMED_VALUE(crDrag),    NAMED_VALUE(crNoDrop), NAMED_VALUE(crHandPoint),
    };
    return kNames;
}

TScreen& Screen()
{
    // Never destroyed, so that a form may outlive any other static object.
    static auto& screen = *new TScreen;
    return screen;
}

int TScreen::GetWidth() const
{
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::GetHeight() const
{
    return GetSystemMetrics(SM_CYSCREEN);
}

TRect TScreen::WorkAreaAround(const TRect& rect) const
{
    const RECT native = ToWin32(rect);
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!GetMonitorInfoA(MonitorFromRect(&native, MONITOR_DEFAULTTONEAREST), &monitor))
        return {0, 0, GetWidth(), GetHeight()};
    return FromWin32(monitor.rcWork);
}

TPoint TScreen::GetMousePosition() const
{
    POINT position{};
    GetCursorPos(&position);
    return FromWin32(position);
}

void TScreen::SetCursor(TCursor cursor)
{
    if (std::exchange(cursor_, cursor) == cursor)
        return;
    ::SetCursor(CursorHandle(cursor));
    if (cursor == crDefault)
        RefreshCursor();
}

HCURSOR TScreen::CursorHandle(TCursor cursor) const
{
    static const std::pair<TCursor, const char*> kSystemCursors[] = {
        {crIBeam, IDC_IBEAM}, {crSizeNS, IDC_SIZENS}, {crSizeWE, IDC_SIZEWE},  {crHourGlass, IDC_WAIT},
        {crNoDrop, IDC_NO},   {crDrag, IDC_SIZEALL},  {crHandPoint, IDC_HAND},
    };
    for (const auto& [number, handle] : ownCursors_) {
        if (number == cursor)
            return handle;
    }
    for (const auto& [number, name] : kSystemCursors) {
        if (number == cursor)
            return LoadCursorA(nullptr, name);
    }
    return LoadCursorA(nullptr, IDC_ARROW);
}

void TScreen::LoadCursorResource(TCursor cursor, const char* resourceName)
{
    std::erase_if(ownCursors_, [&](const auto& entry) { return entry.first == cursor; });
    if (const HCURSOR handle = LoadCursorA(GetModuleHandleA(nullptr), resourceName))
        ownCursors_.emplace_back(cursor, handle);
}

void TScreen::RefreshCursor() const
{
    const TPoint mouse = GetMousePosition();
    const HWND window = WindowFromPoint(ToWin32(mouse));
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        return;
    const LRESULT place = SendMessageA(window, WM_NCHITTEST, 0, PointToLParam(mouse));
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(place, WM_MOUSEMOVE));
}
