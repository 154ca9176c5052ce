#include "toolkit/controls/WindowClass.h"

#include "toolkit/system/SystemError.h"

#include <map>
#include <utility>

const char* ToolkitWindowClass(UINT classStyle, TClassIcons icons)
{
    static auto& names = *new std::map<std::pair<UINT, TClassIcons>, AnsiString>;
    const bool plain = icons == TClassIcons{};
    const auto [entry, isNew] = names.try_emplace(
        {classStyle, icons}, plain ? Format("Travoscope.%X", classStyle)
                                   : Format("Travoscope.%X.%u", classStyle, static_cast<unsigned>(names.size())));
    if (isNew) {
        const WNDCLASSEXA windowClass{.cbSize = sizeof windowClass,
                                      .style = classStyle,
                                      .lpfnWndProc = DefWindowProcA,
                                      .hInstance = GetModuleHandleA(nullptr),
                                      .hIcon = icons.Large,
                                      .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                      .lpszClassName = entry->second.c_str(),
                                      .hIconSm = icons.Small};
        RegisterClassExA(&windowClass);
    }
    return entry->second.c_str();
}

HWND CheckedWindow(HWND window)
{
    if (window == nullptr)
        throw ESystemError{"Невозможно создать окно", GetLastError()};
    return window;
}

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

AnsiString WindowText(HWND window)
{
    AnsiString text(GetWindowTextLengthA(window), '\0');
    text.resize(GetWindowTextA(window, text.data(), Length(text) + 1));
    return text;
}
