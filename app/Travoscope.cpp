// The program's entry.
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
        Application().Run();
    });
    FinishShellIcons();
    Application().Shutdown();
    return 0;
}
