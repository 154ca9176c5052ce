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

#include <optional>

class TCheckBox;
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
    std::optional<int> sortedPosition_;
    int sortDirection_ = 1;
    bool refreshing_ = false;

    // The process tree: MainProcessTree.cpp.
    struct TNodeMove;
    void RefreshTree();
    void AddProcessToTree(TTreeNode* root, TProcessRow& row, std::vector<TNodeMove>& moves);
    void FinishMove(const TNodeMove& move);
    void DeleteUnusedNodes();
    void ExpandTree();

    TTabSheet* TreeTab = nullptr;
    TTreeView* ProcessTree = nullptr;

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
