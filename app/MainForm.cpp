// The main window's life: what its form may name, and what happens when it is made, shown and closed.
#include "app/MainForm.h"

#include "app/CustomProgressBar.h"
#include "app/ShellIcons.h"
#include "app/SystemNames.h"
#include "placement/FormStorage.h"
#include "sysinfo/Procs.h"
#include "sysinfo/Token.h"
#include "sysinfo/Utils.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/PageControl.h"
#include "toolkit/controls/PaintBox.h"
#include "toolkit/controls/Panel.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/Timer.h"
#include "toolkit/controls/TreeView.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Publish.h"

namespace {

constexpr DWORD kOldestMajorVersion = 5;
constexpr auto kRefusedExitCode = static_cast<UINT>(-1);

void RefuseOldSystem()
{
    const OSVERSIONINFOEXA version = ReadSystemVersion();
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion >= kOldestMajorVersion)
        return;
    ShowMessageBox("Извините, данная версия программы работает в ОС WinNT 5.0 и выше", Application().GetTitle(),
                   MB_OK | MB_ICONSTOP);
    TerminateProcess(GetCurrentProcess(), kRefusedExitCode);
}

} // namespace

PUBLISH(TMainForm, TForm,
        // Life.
        CHILD(PageControl), CHILD(ImageList), HANDLER(FormShow), HANDLER(FormClose), HANDLER(iExitClick),
        // Settings.
        CHILD(iSpeedPaused), CHILD(iSpeedLow), CHILD(iSpeedNormal), CHILD(iSpeedHigh), CHILD(iStayOnTop),
        CHILD(iStayOnTop2), HANDLER(iRefreshSpeedClick), HANDLER(iStayOnTopClick),
        // List and tree.
        CHILD(ListTab), CHILD(ProcessList), CHILD(TreeTab), CHILD(ProcessTree), HANDLER(ProcessListDeletion),
        HANDLER(ProcessListColumnClick), HANDLER(iSelColumnsClick), HANDLER(iRefreshClick),
        // Selection.
        CHILD(TerminateBtn), CHILD(TerminateBtn2), CHILD(TerminateProcessTreeBtn), CHILD(ProcessPopup),
        CHILD(iPriority), CHILD(iModsList), CHILD(iThreadsList), CHILD(iMemInfo), CHILD(iHandles),
        HANDLER(ProcessListSelectItem), HANDLER(ProcessListMouseDown), HANDLER(ProcessTreeChange),
        HANDLER(ProcessTreeMouseDown), HANDLER(ProcessTreeKeyDown), HANDLER(ProcessPopupPopup), HANDLER(iModsListClick),
        HANDLER(iThreadsListClick), HANDLER(iMemInfoClick), HANDLER(iHandlesClick), HANDLER(iModsList2Click),
        HANDLER(iThreadsList2Click), HANDLER(iMemInfo2Click), HANDLER(iHandleListClick),
        // Commands.
        HANDLER(TerminateBtnClick), HANDLER(iKillProcessTreeClick), HANDLER(TerminateProcessTreeBtnClick),
        HANDLER(iKillSamePrcClick), HANDLER(PriorityClick), HANDLER(iSetPrivilegesClick), HANDLER(iSecurityClick),
        HANDLER(iResetWorkingSetSizeClick), HANDLER(iChangeWorkingSetClick), HANDLER(iVerInfoClick),
        HANDLER(iStartupInfoClick), HANDLER(iViewMemClick), HANDLER(iPropertiesClick), HANDLER(iSnapshotClick),
        HANDLER(iRunClick), HANDLER(iSaveInfoClick), HANDLER(iModSearchClick), HANDLER(iAboutClick),
        HANDLER(iViewSrcClick),
        // Tick and tray.
        CHILD(Timer), CHILD(StatusBar), CHILD(PopupMenu1), CHILD(iRestore), CHILD(iHide), HANDLER(TimerTimer),
        HANDLER(iRestoreClick),
        // Gauges and graphs.
        CHILD(PerfTab), CHILD(CustomProgressBar1), CHILD(CustomProgressBar2), CHILD(GBCPUUse), CHILD(GBMemUse),
        CHILD(PBCPUUse), CHILD(PBMemUse), CHILD(PerfOptions), CHILD(CBSelProcesses), HANDLER(PBCPUUsePaint),
        HANDLER(PBMemUsePaint), HANDLER(FormResize), HANDLER(PerfTabShow),
        // Counters.
        CHILD(AdvancedTab), CHILD(LDescriptors), CHILD(LThreads), CHILD(LProcesses), CHILD(LTotalPM), CHILD(LAvailPM),
        CHILD(LCachePM), CHILD(LCommitTotal), CHILD(LCommitLimit), CHILD(LCommitPeak), CHILD(LKernelTotal),
        CHILD(LKernelPaged), CHILD(LKernelNP), CHILD(LVAdvPerf),
        // System and processor.
        CHILD(SysInfoList), CHILD(LVendor), CHILD(LProcType), CHILD(LFamily), CHILD(LModel), CHILD(LStepping),
        CHILD(LSerialNo), CHILD(LBFeatures), CHILD(LBCache), CHILD(LBPowerFeatures), CHILD(LMaxPARange),
        CHILD(LMaxVARange))

TMainForm::TMainForm(TComponent* owner) : TForm{owner}
{
    RegisterClasses<TFormStorage>();
    Customprogressbar::Register();
    LoadForm("MainForm");
    RefuseOldSystem();

    Reg.emplace("Software\\Orlimet\\Travoscope");
    LoadNtInfoFunctions();
    // Without it the program still works, on the user's own processes.
    SetProcessPrivilege(GetCurrentProcessId(), "SeDebugPrivilege", true);

    WindowProc = [this](TMessage& message) { SubClassWndProc(message); };
    trayIcon_.emplace(GetHandle(), Application().GetIcon(false));
    AddAdvPerfItems();
}

// FormStorage1 has already restored the placement and the stored properties.
void TMainForm::FormShow()
{
    LoadSettings();
    GetSysInfo();
    RefreshProcesses();
    ExpandTree();
    SetStayOnTop(GetHandle(), iStayOnTop->GetChecked());
    ImageList->SetHandle(ShellImageList());
    ProcessList->SetSmallImages(ImageList);
    UpdateProcessorInfo();
    Timer->SetEnabled(!iSpeedPaused->GetChecked());
}

void TMainForm::FormClose()
{
    ImageList->SetHandle(nullptr);
    // A registry that can't be written must not keep the program from ending.
    Application().Guarded([this] { SaveSettings(); });
}

void TMainForm::iExitClick()
{
    Close();
}
