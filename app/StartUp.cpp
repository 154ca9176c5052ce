#include "app/StartUp.h"

#include "app/MainForm.h"
#include "editor/viewer/FrmViewSrc.h"
#include "sysinfo/Procs.h"
#include "toolkit/controls/Application.h"
#include "windows/ColumnsDlg.h"

#include <objbase.h>

bool PrepareProcess()
{
    CoInitialize(nullptr);
    return LoadProcessDLLs() && LoadProcs();
}

void CreateWindows()
{
    TApplication& application = Application();
    application.SetTitle("Травоскоп");

    // The first one is the application's main form.
    application.CreateForm(MainForm);
    application.CreateForm(ColumnsDlg);
    application.CreateForm(FrmViewSrc);
}
