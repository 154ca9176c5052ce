#include "windows/Messages.h"

#include "sysinfo/Utils.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/ModalScope.h"

void ShowError(std::string_view text, UINT icon)
{
    ShowMessageBox(text, "Ошибка", MB_OK | icon);
}

void ShowGUIError(HWND window, std::string_view comment)
{
    const AnsiString text = LastErrorReport(comment);
    ShowMessageBox(IsWindowVisible(window) ? window : DialogOwner(), text, "Ошибка", MB_OK | MB_ICONSTOP);
}

bool Confirm(std::string_view question)
{
    return ShowMessageBox(question, "Предупреждение", MB_YESNO | MB_ICONWARNING) == IDYES;
}
