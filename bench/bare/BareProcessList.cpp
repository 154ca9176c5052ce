// The least that a program can do to show the processes: a window, a list view with one column, filled from a
// snapshot. The start-up figure holds the monitor to it.
#include <windows.h>

#include <commctrl.h>
#include <tlhelp32.h>

#include <climits>

namespace {

constexpr int kColumnWidth = 200;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void FillList(HWND list)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{.dwSize = sizeof entry};
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        LVITEMA item{.mask = LVIF_TEXT, .iItem = INT_MAX, .pszText = entry.szExeFile};
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    CloseHandle(snapshot);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/)
{
    InitCommonControls();
    const WNDCLASSA windowClass{.lpfnWndProc = WindowProcedure,
                                .hInstance = instance,
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                .lpszClassName = "BareProcessList"};
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowA("BareProcessList", "Processes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    const HWND list = CreateWindowA(WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, client.right,
                                    client.bottom, window, nullptr, instance, nullptr);
    LVCOLUMNA column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = kColumnWidth, .pszText = const_cast<char*>("Image Name")};
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    FillList(list);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
