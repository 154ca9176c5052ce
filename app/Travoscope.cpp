// The program's entry.
#include "app/FirstSnapshot.h"
#include "app/ShellIcons.h"
#include "app/StartUp.h"
#include "toolkit/controls/Application.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/)
{
    if (!PrepareProcess()) {
        MessageBoxA(nullptr, "Невозможно подключить одну или несколько функций,\nнеобходимых для работы программы",
                    "Ошибка", MB_OK | MB_ICONSTOP);
        FinishShellIcons();
        return 0;
    }

    Application().Guarded([] {
        CreateWindows();
        // Its first pass comes once the main window has made its controls.
        StartFirstSnapshot();
        Application().Run();
    });
    FinishShellIcons();
    Application().Shutdown();
    return 0;
}
