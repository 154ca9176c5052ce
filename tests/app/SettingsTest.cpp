// What the main window keeps between runs, and its life in the tray.
#include "app/TrayIcon.h"
#include "tests/app/MonitorFixture.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/StatusBar.h"

namespace {

void Store(std::string_view name, std::string_view text)
{
    TRegIniFile{kProgramKey}.WriteString("Settings", name, text);
}

AnsiString Stored(std::string_view name)
{
    return TRegIniFile{kProgramKey}.ReadString("Settings", name, "none");
}

// "Image Name:100 PID:80 "
AnsiString ShownColumns()
{
    AnsiString text;
    for (const TListColumn& column : TMonitorFixture::List().GetColumns())
        text += Format("%s:%d ", column.GetCaption(), column.GetWidth());
    return text;
}

bool IsOnTop()
{
    return (GetWindowLongA(MainForm->GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Whether the status bar has room for each of its panels whole.
bool PanelsFit()
{
    auto& bar = Find<TStatusBar>("StatusBar");
    int width = 0;
    for (const TStatusPanel& panel : bar.GetPanels())
        width += panel.GetWidth();
    return width <= bar.GetClientWidth();
}

// 0 while the timer is stopped.
unsigned TickPeriod()
{
    const auto& timer = Find<TTimer>("Timer");
    return timer.GetEnabled() ? timer.GetInterval() : 0;
}

} // namespace

TEST_CASE_FIXTURE(TMonitorFixture, "what the user has set comes back after a restart")
{
    MainForm->Show();
    CHECK(TickPeriod() == 1000);
    CHECK(ShownColumns() == "Image Name:100 PID:100 CPU:100 CPU Time:100 ");
    CHECK_FALSE(IsOnTop());
    CHECK(PanelsFit());

    const TRect bounds{120, 90, 700, 600};
    MainForm->SetBoundsRect(bounds);
    List().Send(LVM_SETCOLUMNWIDTH, 1, 77);
    TurnTo("PerfTab");
    Find<TCheckBox>("CBSelProcesses").Click();
    for (const char* item : {"iSpeedHigh", "iHide", "iStayOnTop2"})
        MenuItem(item).Click();
    Restart();
    CHECK(Stored("MainStayOnTop") == "1");
    CHECK(Stored("MainFormStayOnTop") == "none");
    CHECK(Stored("ColWidth2") == "77");

    MainForm->Show();
    CHECK(TickPeriod() == 500);
    CHECK(ShownColumns() == "Image Name:100 PID:77 CPU:100 CPU Time:100 ");
    CHECK(MainForm->GetBoundsRect() == bounds);
    CHECK(Find<TTabSheet>("PerfTab").GetVisible());
    CHECK(Find<TCheckBox>("CBSelProcesses").GetChecked());
    CHECK(MenuItem("iHide").GetChecked());
    CHECK(MenuItem("iStayOnTop").GetChecked());
    CHECK(IsOnTop());
}

TEST_CASE_FIXTURE(TMonitorFixture, "stored speeds")
{
    struct TCase
    {
        const char* Read;
        unsigned Period;
        const char* Written;
    };
    for (const TCase& row : {TCase{"0", 0, "0"}, {"1", 2000, "1"}, {"7", 1000, "2"}, {"-1", 1000, "2"}}) {
        CAPTURE(row.Read);
        Store("RefreshSpeed", row.Read);
        MainForm->Show();
        CHECK(TickPeriod() == row.Period);
        CHECK(ItemOf(GetCurrentProcessId()));
        Restart();
        CHECK(Stored("RefreshSpeed") == row.Written);
    }
}

TEST_CASE_FIXTURE(TMonitorFixture, "a stored mask can neither hide the name nor add unknown columns")
{
    Store("Columns", IntToStr(0x10102));
    Store("ColWidth3", "55");
    Store("MainFormStayOnTop", "1");
    ShowMonitor();
    CHECK(ShownColumns() == "Image Name:100 PID:100 Threads:55 ");
    CHECK(IsOnTop());
    Restart();
    CHECK(Stored("Columns") == IntToStr(0x103));
}

TEST_CASE_FIXTURE(TMonitorFixture, "minimising hides to the tray only on request, and the icon brings it back")
{
    ShowMonitor();
    const HWND taskBarWindow = Application().GetHandle();
    const auto trayMouse = [](UINT msg) { MainForm->Send(TTrayIcon::kMessage, TTrayIcon::kId, msg); };

    const std::pair<HWND, bool> cases[] = {
        {MainForm->GetHandle(), false}, {MainForm->GetHandle(), true}, {taskBarWindow, true}};
    for (const auto& [asked, hide] : cases) {
        MenuItem("iHide").SetChecked(hide);
        SendMessageA(asked, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        trayMouse(WM_LBUTTONDOWN);
        Pump();
        CHECK_FALSE(IsWindowVisible(MainForm->GetHandle()));
        CHECK((IsWindowVisible(taskBarWindow) == FALSE) == hide);
        CHECK(MenuItem("iRestore").GetVisible() == hide);

        trayMouse(WM_LBUTTONDBLCLK);
        CHECK(PumpUntil([] { return IsWindowVisible(MainForm->GetHandle()); }));
        CHECK(IsWindowVisible(taskBarWindow));
        CHECK_FALSE(MenuItem("iRestore").GetVisible());
    }

    const TWhen menu{IsMenuOpen, EndMenu};
    trayMouse(WM_RBUTTONDOWN);
    CHECK(menu.HasRun());
}

// The icon is added on a thread of its own; what follows must still find it there, and none of it once it is gone.
TEST_CASE("the tray icon is there from its making until its end")
{
    const UniqueResource<HWND, DestroyWindow> window{
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
    const auto present = [&] {
        NOTIFYICONDATAA request{.cbSize = NOTIFYICONDATAA_V2_SIZE, .hWnd = window.get(), .uID = TTrayIcon::kId};
        return Shell_NotifyIconA(NIM_MODIFY, &request) != FALSE;
    };
    for (int round = 0; round < 3; ++round) {
        {
            const TTrayIcon icon{window.get(), LoadIconA(nullptr, IDI_APPLICATION)};
            CHECK(icon.SetTip("Загрузка ЦП: 1.00%"));
            CHECK(present());
        }
        CHECK_FALSE(present());
    }
}
