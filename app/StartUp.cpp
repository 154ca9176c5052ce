#include "app/StartUp.h"

#include "app/MainForm.h"
#include "app/ShellIcons.h"
#include "editor/viewer/FrmViewSrc.h"
#include "sysinfo/Procs.h"
#include "toolkit/controls/Application.h"
#include "windows/AboutDlg.h"
#include "windows/CallStackDlg.h"
#include "windows/ChangeWorkingSetDlg.h"
#include "windows/ColumnsDlg.h"
#include "windows/EditMemDlg.h"
#include "windows/FrmFindHandle.h"
#include "windows/FrmHandles.h"
#include "windows/MemForm.h"
#include "windows/ModSearchDlg.h"
#include "windows/ModsForm.h"
#include "windows/PrivilegeDlg.h"
#include "windows/ProgressDlg.h"
#include "windows/SaveTableDlg.h"
#include "windows/SearchDlg.h"
#include "windows/SnapshotForm.h"
#include "windows/StartupInfoDlg.h"
#include "windows/ThreadsForm.h"
#include "windows/VersionDlg.h"

#include <objbase.h>

bool PrepareProcess()
{
    StartAskingShell();
    CoInitialize(nullptr);
    if (!LoadProcessDLLs() || !LoadProcs())
        return false;
    StartReadingProcesses();
    return true;
}

void CreateMainWindow()
{
    TApplication& application = Application();
    application.SetTitle("Травоскоп");
    application.CreateForm(MainForm);
}

void CreateHiddenWindows()
{
    TApplication& application = Application();
    application.CreateForm(ModsForm);
    application.CreateForm(ColumnsDlg);
    application.CreateForm(PrivilegeDlg);
    application.CreateForm(SaveTableDlg);
    application.CreateForm(VersionDlg);
    application.CreateForm(StartupInfoDlg);
    application.CreateForm(MemForm);
    application.CreateForm(EditMemDlg);
    application.CreateForm(SearchDlg);
    application.CreateForm(ProgressDlg);
    application.CreateForm(ThreadsForm);
    application.CreateForm(ChangeWorkingSetDlg);
    application.CreateForm(CallStackDlg);
    application.CreateForm(ModSearchDlg);
    application.CreateForm(SnapshotForm);
    application.CreateForm(AboutDlg);
    application.CreateForm(FrmViewSrc);
    application.CreateForm(FrmHandles);
    application.CreateForm(FrmFindHandle);
}

void CreateWindows()
{
    CreateMainWindow();
    CreateHiddenWindows();
}
