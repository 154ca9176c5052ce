// Boxes and dialogs that a child window raises while the main window stays on top of all others and covers the
// screen. Each is met as a user meets it: at its centre, and with a real click on one of its buttons.
#include "sysinfo/Procs.h"
#include "tests/app/MonitorFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedCall.h"
#include "toolkit/controls/Screen.h"
#include "windows/ThreadsForm.h"

namespace {

HWND RaisedWindow()
{
    if (const HWND dialog = FindSystemDialog())
        return dialog;
    const TForm* form = FindModalForm();
    return form != nullptr ? form->WindowHandle() : nullptr;
}

HWND ButtonToClick(HWND window)
{
    for (const int id : {IDCANCEL, IDOK}) {
        if (const HWND button = GetDlgItem(window, id); button != nullptr && IsWindowVisible(button))
            return button;
    }
    return FindWindowExA(window, nullptr, "Button", "OK");
}

POINT CentreOf(HWND window)
{
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

void ClickOnScreen(POINT point)
{
    SetCursorPos(point.x, point.y);
    INPUT clicks[2] = {{.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}},
                       {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}}};
    SendInput(2, clicks, sizeof clicks[0]);
}

// Clicks a button of the next window that the program raises. A window that the click does not reach stays open, and
// is closed at the deadline so that the test can go on.
class TClickAnswer : NonCopyable
{
public:
    TClickAnswer()
    {
        timer_.SetInterval(50);
        timer_.OnTimer = [this](TObject*) { Poll(); };
        timer_.SetEnabled(true);
    }

    bool Seen = false;
    bool InSight = false;
    bool ClosedByClick = true;

private:
    void Poll()
    {
        const HWND window = RaisedWindow();
        if (window == nullptr)
            return;
        if (!Seen) {
            Seen = true;
            InSight = GetAncestor(WindowFromPoint(CentreOf(window)), GA_ROOT) == window;
            ClickOnScreen(CentreOf(ButtonToClick(window)));
            clickTime_ = GetTickCount();
        } else if (GetTickCount() - clickTime_ > kGuiDeadline) {
            ClosedByClick = false;
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
    }

    TTimer timer_{nullptr};
    DWORD clickTime_ = 0;
};

struct TStayOnTopFixture : TMonitorFixture
{
    TStayOnTopFixture()
    {
        ShowMonitor();
        MainForm->SetBoundsRect(Screen().WorkAreaAround(MainForm->GetBoundsRect()));
        MenuItem("iStayOnTop").Click();
        MainForm->TimerTimer();
        REQUIRE(ItemOf(Target.Pid()) != nullptr);
        List().SetSelected(ItemOf(Target.Pid()));
        Pump();
        MenuItem("iThreadsList").Click();
        ThreadsForm->GetList().SelectAll();
    }

    static void Choose(std::string_view item) { Named<TMenuItem>(*ThreadsForm, item).Click(); }

    TChildProcess Target;
};

} // namespace

TEST_CASE_FIXTURE(TStayOnTopFixture, "what a child window raises stands above the main window, and takes a click")
{
    const std::pair<AnsiString, std::function<void()>> raises[] = {
        {"a refusal", [] { PressKey(VK_DELETE); }},
        {"a failed system call",
         [] {
             const TScriptedCall<_EditSecurity> denied{[](auto...) { return FailWith(ERROR_ACCESS_DENIED); }};
             Choose("iSecurity");
         }},
        {"the security editor", [] { Choose("iSecurity"); }},
        {"a dialog of the program", [] { Choose("iCallStack"); }},
        {"the file dialog", [] { PressKey('S', {ssCtrl}); }},
    };
    for (const auto& raise : raises) {
        INFO(raise.first);
        ShowActive(*ThreadsForm);
        const TClickAnswer answer;
        raise.second();
        CHECK(answer.Seen);
        CHECK(answer.InSight);
        CHECK(answer.ClosedByClick);
        CHECK(GetActiveWindow() == ThreadsForm->WindowHandle());
    }
}
