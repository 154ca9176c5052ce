// The main window. Its timer is the program's heartbeat: each tick takes a snapshot of the processes and a sample of
// the system's load, and brings the tabs up to date with them.
//
// The class is wide, so its members are grouped by concern here, and each group has a source file of its own.
#pragma once

#include "app/LoadHistory.h"
#include "app/ProcessTable.h"
#include "app/TrayIcon.h"
#include "toolkit/controls/Form.h"
#include "toolkit/system/IniFile.h"
#include "windows/ListSort.h"

#include <optional>
#include <vector>

class TButton;
class TCheckBox;
class TChildListForm;
class TCustomProgressBar;
class TGroupBox;
class TImageList;
class TLabel;
class TListBox;
class TListColumn;
class TListView;
class TMenuItem;
class TPageControl;
class TPaintBox;
class TPanel;
class TStatusBar;
class TTabSheet;
class TTimer;
class TTreeView;

class TMainForm : public TForm
{
    PUBLISHED

public:
    explicit TMainForm(TComponent* owner);

    // One pass over the system's processes. If they can't be listed, list and tree stay as they are.
    void RefreshProcesses();
    // One tick.
    void TimerTimer();

    // The process that is selected on the active tab, or null. The next tick may delete it.
    const TMyProcess* GetProcess() const;
    // That process's name, or the empty text. The window's own caption is TForm::GetCaption.
    AnsiString GetCaption() const;
    void UpdateActions() override;

private:
    // The window's life: MainForm.cpp.
    void FormShow();
    void FormClose();
    void iExitClick();

    TPageControl* PageControl = nullptr;
    TImageList* ImageList = nullptr;

    // What is kept between runs: MainSettings.cpp.
    struct TRefreshSpeed;
    static std::span<const TRefreshSpeed> RefreshSpeeds();
    void LoadSettings();
    void SaveSettings();
    void iRefreshSpeedClick(TObject* sender);
    void iStayOnTopClick();

    std::optional<TRegIniFile> Reg;
    TMenuItem* iSpeedPaused = nullptr;
    TMenuItem* iSpeedLow = nullptr;
    TMenuItem* iSpeedNormal = nullptr;
    TMenuItem* iSpeedHigh = nullptr;
    TMenuItem* iStayOnTop = nullptr;
    TMenuItem* iStayOnTop2 = nullptr;

    // The process list: MainProcessList.cpp. The Data of an item, and of a node of the tree, is its TMyProcess.
    struct ProcEnum;
    static void ProcessEnumProc(const SYSTEM_PROCESSES* record, void* pass);
    bool AddProcessToList(TProcessRow& row);
    void PictureRows();
    void ProcessListDeletion(TObject* sender, TListItem* item);
    void ProcessListColumnClick(TObject* sender, TListColumn* column);
    void SortProcessList();
    void RefreshColumns();
    void iSelColumnsClick();
    void iRefreshClick();

    TTabSheet* ListTab = nullptr;
    TListView* ProcessList = nullptr;
    TProcessTable processes_;
    TProcessTotals totals_;
    // A ColumnBit for each shown column.
    DWORD Columns = 0;
    TListSort sort_;
    bool refreshing_ = false;
    // New rows that wait for their pictures until the window is on the screen.
    std::vector<TProcessRow*> unpictured_;

    // The process tree: MainProcessTree.cpp.
    struct TNodeMove;
    void RefreshTree();
    void AddProcessToTree(TTreeNode* root, TProcessRow& row, std::vector<TNodeMove>& moves);
    void FinishMove(const TNodeMove& move);
    void DeleteUnusedNodes();
    void ExpandTree();

    TTabSheet* TreeTab = nullptr;
    TTreeView* ProcessTree = nullptr;

    // The selected process and the list windows that follow it: MainSelection.cpp.
    void ProcessDeleted(const TMyProcess* process);
    static void RefreshThreadsWindow();
    void ProcessListSelectItem(TObject* sender, TListItem* item, bool selected);
    void ProcessListMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void ProcessTreeChange(TObject* sender, TTreeNode* node);
    void ProcessTreeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void ProcessTreeKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void ProcessPopupPopup();
    void ShowListWindow(TChildListForm& window, TMenuItem& item) const;
    void ToggleListWindow(TChildListForm& window, TMenuItem& item) const;
    void iModsListClick();
    void iThreadsListClick();
    void iMemInfoClick();
    void iHandlesClick();
    void iModsList2Click();
    void iThreadsList2Click();
    void iMemInfo2Click();
    void iHandleListClick();

    TButton* TerminateBtn = nullptr;
    TButton* TerminateBtn2 = nullptr;
    TButton* TerminateProcessTreeBtn = nullptr;
    TPopupMenu* ProcessPopup = nullptr;
    // The Tag of each of its items is a priority class.
    TMenuItem* iPriority = nullptr;
    TMenuItem* iModsList = nullptr;
    TMenuItem* iThreadsList = nullptr;
    TMenuItem* iMemInfo = nullptr;
    TMenuItem* iHandles = nullptr;
    // For whom the pop-up menu is open. Only ever compared.
    const TMyProcess* popupProcess_ = nullptr;

    // The commands on the selected process: MainProcessCommands.cpp.
    std::optional<TMyProcess> CopySelectedProcess() const;
    void ReportUnless(bool succeeded, std::string_view failure) const;
    void TerminateBtnClick();
    void TerminateSelection();
    void iKillProcessTreeClick();
    void TerminateProcessTreeBtnClick();
    void iKillSamePrcClick();
    void PriorityClick(TObject* sender);
    void iSetPrivilegesClick();
    void iSecurityClick();
    void iResetWorkingSetSizeClick();
    void iChangeWorkingSetClick();
    void iVerInfoClick();
    void iStartupInfoClick();
    void iViewMemClick();
    void iPropertiesClick();
    void iSnapshotClick();

    // The other commands: MainCommands.cpp.
    void iRunClick();
    void iSaveInfoClick();
    void iModSearchClick();
    void iAboutClick();
    void iViewSrcClick();

    // The tick, the status bar and the tray: MainTimer.cpp.
    void UpdateStatusBar(double cpuLoad);
    ULONGLONG CommittedMemory() const;
    void SubClassWndProc(TMessage& message);
    void TrayIconMouse(LPARAM mouseMessage);
    void iRestoreClick();

    TTimer* Timer = nullptr;
    TStatusBar* StatusBar = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* iRestore = nullptr;
    TMenuItem* iHide = nullptr;
    std::optional<TTrayIcon> trayIcon_;
    MEMORYSTATUSEX memoryStatus_{.dwLength = sizeof(MEMORYSTATUSEX)};

    // The gauges and the graphs: MainPerformance.cpp.
    void UpdatePerfTab(double cpuLoad);
    void RepaintGraph(TPaintBox* box, const TLoadHistory& history, TColor color) const;
    void PBCPUUsePaint();
    void PBMemUsePaint();
    void FormResize();
    void PerfTabShow();

    TTabSheet* PerfTab = nullptr;
    TCustomProgressBar* CustomProgressBar1 = nullptr;
    TCustomProgressBar* CustomProgressBar2 = nullptr;
    TGroupBox* GBCPUUse = nullptr;
    TGroupBox* GBMemUse = nullptr;
    TPaintBox* PBCPUUse = nullptr;
    TPaintBox* PBMemUse = nullptr;
    TPanel* PerfOptions = nullptr;
    TCheckBox* CBSelProcesses = nullptr;
    TLoadHistory cpuHistory_;
    TLoadHistory memoryHistory_;
    int gridOffset_ = 0;

    // The totals and the kernel's counters: MainCounters.cpp.
    void AddAdvPerfItems();
    void AddAdvPerfItem(std::string_view name);
    void UpdateAdvancedTab();
    void UpdateMemoryLabels();
    void UpdateAdvPerfInfo(int row, std::string_view value);

    TTabSheet* AdvancedTab = nullptr;
    TLabel* LDescriptors = nullptr;
    TLabel* LThreads = nullptr;
    TLabel* LProcesses = nullptr;
    TLabel* LTotalPM = nullptr;
    TLabel* LAvailPM = nullptr;
    TLabel* LCachePM = nullptr;
    TLabel* LCommitTotal = nullptr;
    TLabel* LCommitLimit = nullptr;
    TLabel* LCommitPeak = nullptr;
    TLabel* LKernelTotal = nullptr;
    TLabel* LKernelPaged = nullptr;
    TLabel* LKernelNP = nullptr;
    TListView* LVAdvPerf = nullptr;

    // The system and the processor, which don't change: MainSystemInfo.cpp.
    void GetSysInfo();
    void AddSysInfoItem(std::string_view name, std::string_view value);
    void UpdateProcessorInfo();
    void UpdateAMDInfo();

    TListView* SysInfoList = nullptr;
    TLabel* LVendor = nullptr;
    TLabel* LProcType = nullptr;
    TLabel* LFamily = nullptr;
    TLabel* LModel = nullptr;
    TLabel* LStepping = nullptr;
    TLabel* LSerialNo = nullptr;
    TListBox* LBFeatures = nullptr;
    TListBox* LBCache = nullptr;
    TListBox* LBPowerFeatures = nullptr;
    TLabel* LMaxPARange = nullptr;
    TLabel* LMaxVARange = nullptr;
};

inline TMainForm* MainForm;
