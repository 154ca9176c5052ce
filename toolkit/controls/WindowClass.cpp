#include "toolkit/controls/WindowClass.h"

#include "toolkit/system/SystemError.h"

#include <map>

const char* ToolkitWindowClass(UINT classStyle)
{
    static auto& names = *new std::map<UINT, AnsiString>;
    const auto [entry, isNew] = names.try_emplace(classStyle, Format("Travoscope.%X", classStyle));
    if (isNew) {
        const WNDCLASSA windowClass{.style = classStyle,
                                    .lpfnWndProc = DefWindowProcA,
                                    .hInstance = GetModuleHandleA(nullptr),
                                    .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                    .lpszClassName = entry->second.c_str()};
        RegisterClassA(&windowClass);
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
