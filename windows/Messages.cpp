#include "windows/Messages.h"

#include "toolkit/controls/Dialogs.h"

void ShowError(std::string_view text, UINT icon)
{
    ShowMessageBox(text, "Ошибка", MB_OK | icon);
}

bool Confirm(std::string_view question)
{
    return ShowMessageBox(question, "Предупреждение", MB_YESNO | MB_ICONWARNING) == IDYES;
}
