// The tick, the status bar that it writes, and the program's life in the tray.
#include "app/MainForm.h"
#include "sysinfo/NumberText.h"
#include "sysinfo/SystemCounters.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

enum TPanelIndex { kProcessesPanel, kCpuPanel, kMemoryPanel };

} // namespace

void TMainForm::TimerTimer()
{
    RefreshProcesses();
    RefreshThreadsWindow();

    GlobalMemoryStatusEx(&memoryStatus_);
    double cpuLoad = 0;
    GetCpuUsage(&cpuLoad);

    UpdateStatusBar(cpuLoad);
    UpdatePerfTab(cpuLoad);
    UpdateAdvancedTab();
}

void TMainForm::UpdateStatusBar(double cpuLoad)
{
    TCollectionOf<TStatusPanel>& panels = StatusBar->GetPanels();
    panels[kProcessesPanel].SetText(Format("Процессов: %d", totals_.NumProcess));
    panels[kCpuPanel].SetText(Format("Загрузка ЦП: %.2f%%", cpuLoad));
    trayIcon_->SetTip(panels[kCpuPanel].GetText());
    panels[kMemoryPanel].SetText(
        Format("Память: %dK/%dK", CommittedMemory() / kKilobyte, memoryStatus_.ullTotalPageFile / kKilobyte));
}

ULONGLONG TMainForm::CommittedMemory() const
{
    const ULONGLONG limit = memoryStatus_.ullTotalPageFile;
    return limit - std::min(memoryStatus_.ullAvailPageFile, limit);
}

void TMainForm::SubClassWndProc(TMessage& message)
{
    if (message.Msg == TTrayIcon::kMessage && message.WParam == TTrayIcon::kId)
        return TrayIconMouse(message.LParam);

    WndProc(message);
    // The window has just appeared; it paints once the message loop runs again.
    if (message.Msg == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(message.LParam)->flags & SWP_SHOWWINDOW) != 0)
        PictureRows();
    if (message.Msg == WM_SYSCOMMAND && message.WParam == SC_MINIMIZE && iHide->GetChecked()) {
        iRestore->SetVisible(true);
        // It is the application's window that has the button on the task bar.
        ShowWindow(Application().GetHandle(), SW_HIDE);
    }
}

void TMainForm::TrayIconMouse(LPARAM mouseMessage)
{
    if (mouseMessage == WM_LBUTTONDBLCLK) {
        iRestoreClick();
    } else if (mouseMessage == WM_RBUTTONDOWN) {
        // The menu of a program in the background would not close on a click elsewhere.
        SetForegroundWindow(GetHandle());
        POINT mouse{};
        GetCursorPos(&mouse);
        PopupMenu1->Popup(FromWin32(mouse));
    }
}

void TMainForm::iRestoreClick()
{
    iRestore->SetVisible(false);
    SetForegroundWindow(GetHandle());
    ShowWindow(Application().GetHandle(), SW_SHOWNORMAL);
}
