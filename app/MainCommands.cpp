// The commands of the main menu that need no selected process.
#include "app/MainForm.h"
#include "editor/viewer/FrmViewSrc.h"
#include "sysinfo/Procs.h"
#include "windows/AboutDlg.h"
#include "windows/ModSearchDlg.h"
#include "windows/SaveTableDlg.h"

namespace {

// The shell's run dialog is undocumented, and no header names its flags.
constexpr UINT kRunDialogFlags = 0x14;

} // namespace

void TMainForm::iRunClick()
{
    wchar_t directory[MAX_PATH]{};
    GetCurrentDirectoryW(MAX_PATH, directory);
    SHRunProgramDlgW(GetHandle(), nullptr, directory, L"Запуск программы",
                     L"Введите имя программы, папки, документа или ресурса Интернет, и Windows откроет его для Вас:",
                     kRunDialogFlags);
}

void TMainForm::iSaveInfoClick()
{
    SaveTableDlg->Save(ProcessList);
}

void TMainForm::iModSearchClick()
{
    ModSearchDlg->ShowModal();
}

void TMainForm::iAboutClick()
{
    AboutDlg->ShowModal();
}

void TMainForm::iViewSrcClick()
{
    FrmViewSrc->ShowModal();
}
