// The threads window on a real child process. Tick stands in for the main window's timer.
#include "windows/ThreadsForm.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/StatusBar.h"
#include "windows/CallStackDlg.h"

namespace {

UniqueHandle HandleOf(DWORD tid)
{
    return UniqueHandle{OpenThread(THREAD_ALL_ACCESS, FALSE, tid)};
}

bool IsAlive(DWORD tid)
{
    const UniqueHandle thread = HandleOf(tid);
    return thread && WaitForSingleObject(thread.get(), 0) == WAIT_TIMEOUT;
}

DWORD SuspendCount(DWORD tid)
{
    const UniqueHandle thread = HandleOf(tid);
    SuspendThread(thread.get());
    return ResumeThread(thread.get()) - 1;
}

void EndThread(DWORD tid)
{
    const UniqueHandle thread = HandleOf(tid);
    TerminateThread(thread.get(), 0);
    WaitForSingleObject(thread.get(), kGuiDeadline);
}

struct TThreadsFixture : TGuiFixture
{
    TThreadsFixture()
    {
        Application().CreateForm(CallStackDlg);
        Application().CreateForm(ThreadsForm);
        ThreadsForm->OnClose = [this](TObject*, TCloseAction&) { ++Closes; };
        ThreadsForm->SetProcess(&Process);
        ShowActive(*ThreadsForm);
    }

    static TListView& List() { return ThreadsForm->GetList(); }
    static TListItem& Row(DWORD tid) { return RowWith(List(), 0, Format("%4lu (0x%04X)", tid, tid)); }
    static void Choose(std::string_view item) { Named<TMenuItem>(*ThreadsForm, item).Click(); }

    void Tick()
    {
        RereadProcess(Process);
        ThreadsForm->RefreshList();
    }

    TChildProcess Target;
    TMyProcess Process = ReadProcess(Target.Pid());
    const DWORD Parked = Target.Facts().ParkedThreadId;
    const DWORD Counting = Target.Facts().CountingThreadId;
    TMessageBoxes Boxes{IDYES};
    int Closes = 0;
};

} // namespace

TEST_CASE_FIXTURE(TThreadsFixture, "a tick merges the threads: rows stay, new ones go last, and the count follows")
{
    const auto& status = Named<TStatusBar>(*ThreadsForm, "StatusBar");
    CHECK(status.GetSimpleText() == "Всего потоков: 3");
    ClickHeader(List(), 0);
    List().SetSelected(&Row(Counting));

    const DWORD added = Target.StartThread();
    Tick();
    CHECK(Row(added).GetIndex() == 3);
    CHECK(status.GetSimpleText() == "Всего потоков: 4");

    EndThread(Parked);
    Tick();
    CHECK_THROWS(Row(Parked));
    CHECK(status.GetSimpleText() == "Всего потоков: 3");
    CHECK(List().GetSelection() == std::vector{&Row(Counting)});
}

TEST_CASE_FIXTURE(TThreadsFixture, "the selected threads are suspended, resumed and given a priority")
{
    Row(Parked).SetSelected(true);
    Row(Counting).SetSelected(true);
    ClickToolButton(*ThreadsForm, "SuspendBtn");
    CHECK(SuspendCount(Parked) == 1);
    CHECK(SuspendCount(Counting) == 1);
    CHECK(SuspendCount(Target.Facts().MainThreadId) == 0);

    const DWORD count = Target.Count();
    ClickToolButton(*ThreadsForm, "ResumeBtn");
    CHECK(PumpUntil([&] { return Target.Count() > count + 1; }));

    const std::pair<const char*, int> priorities[] = {
        {"iTimeCritical", THREAD_PRIORITY_TIME_CRITICAL},
        {"iBelowNormal", THREAD_PRIORITY_BELOW_NORMAL},
        {"iIdle", THREAD_PRIORITY_IDLE},
    };
    for (const auto& [item, priority] : priorities) {
        Choose(item);
        CHECK(GetThreadPriority(HandleOf(Parked).get()) == priority);
    }
    CHECK(Boxes.Seen.empty());
}

TEST_CASE_FIXTURE(TThreadsFixture, "the thread that runs the windows is not suspended")
{
    const TMyProcess own = ReadProcess(GetCurrentProcessId());
    ThreadsForm->SetProcess(&own);
    List().SetSelected(&Row(GetCurrentThreadId()));
    Choose("iSuspend");
    CHECK(Boxes.Seen.at(0).Text.starts_with("Невозможно приостановить выполнение потока"));
}

TEST_CASE_FIXTURE(TThreadsFixture, "ending threads asks first, and never takes them all")
{
    PressKey(VK_DELETE);
    CHECK(Boxes.Seen.empty());

    PressKey('A', {ssCtrl});
    PressKey(VK_DELETE);
    CHECK(Boxes.Seen.at(0).Text == "Невозможно завершить все потоки в процессе");

    Row(Target.Facts().MainThreadId).SetSelected(false);
    Boxes.Answer = IDNO;
    PressKey(VK_DELETE);
    CHECK(Boxes.Seen.at(1).Text == "Завершить выделенные потоки?");
    CHECK(IsAlive(Parked));

    Boxes.Answer = IDYES;
    PressKey(VK_DELETE);
    REQUIRE(PumpUntil([&] {
        Tick();
        return List().GetCount() == 1;
    }));
    PressKey('A', {ssCtrl});
    PressKey(VK_DELETE);
    CHECK(Boxes.Seen.at(3).Text == "Невозможно завершить последний поток в процессе");
    CHECK(Target.IsRunning());
}

TEST_CASE_FIXTURE(TThreadsFixture, "a command means the threads that it asked about")
{
    List().SetSelected(&Row(Parked));
    const AnsiString failure = Format("Невозможно завершить поток #%u\n", Parked);

    SUBCASE("the window has been cleared and closed meanwhile")
    {
        Boxes.WhileOpen = [&] { ThreadsForm->ProcessDeleted(&Process); };
        PressKey(VK_DELETE);
        CHECK(PumpUntil([&] { return !IsAlive(Parked); }));
    }
    SUBCASE("the thread has ended, and another is selected")
    {
        Boxes.WhileOpen = [&] {
            EndThread(Parked);
            Tick();
            List().SetSelected(&Row(Counting));
        };
        PressKey(VK_DELETE);
        CHECK(Boxes.Seen.at(1).Text.starts_with(failure));
    }
    SUBCASE("the row shows an earlier holder of the id")
    {
        for (SYSTEM_THREADS& thread : Process.Threads)
            --thread.CreateTime;
        ThreadsForm->RefreshList();
        CHECK(List().GetSelCount() == 0);
        List().SetSelected(&Row(Parked));
        RereadProcess(Process);
        PressKey(VK_DELETE);
        CHECK(Boxes.Seen.at(1).Text.starts_with(failure));
        Choose("iSuspend");
        CHECK(Boxes.Seen.at(2).Text.starts_with(Format("Невозможно открыть поток #%u\n", Parked)));
        CHECK(IsAlive(Parked));
    }
    CHECK(IsAlive(Counting));
}

TEST_CASE_FIXTURE(TThreadsFixture, "the threads window closes when its process is gone")
{
    SUBCASE("the object is deleted")
    {
        ThreadsForm->ProcessDeleted(&Process);
    }
    SUBCASE("the process can't be opened")
    {
        Process.pid = MAXDWORD - 3;
        ThreadsForm->RefreshList();
    }
    CHECK_FALSE(ThreadsForm->GetVisible());
    CHECK(Closes == 1);
    CHECK(List().GetCount() == 0);
}

TEST_CASE_FIXTURE(TThreadsFixture, "the call stack is shown with the thread running again")
{
    List().SetSelected(&Row(Parked));
    const TWhen shown = WhenModal([&](TForm& dialog) {
        CHECK(SuspendCount(Parked) == 0);
        CHECK(Named<TLabel>(dialog, "IP").GetCaption() != "IP = 0x00000000");
        CHECK(Named<TListBox>(dialog, "CallStack").GetItems().GetCount() >= 3);
        CHECK(Named<TListBox>(dialog, "CallStack").Focused());
        PressKey(VK_RETURN);
    });
    Choose("iCallStack");
    CHECK(shown.HasRun());
}

TEST_CASE_FIXTURE(TThreadsFixture,
                  "a right click opens the menu on a row only, and a failed security editor is reported")
{
    const TWhen menu{IsMenuOpen, EndMenu};
    ClickAt(List(), {20, List().GetClientHeight() - 10}, mbRight);
    CHECK_FALSE(menu.HasRun());
    const TRect row = List().ItemRect(Row(Parked));
    ClickAt(List(), {row.Left + 20, row.Top + row.Height() / 2}, mbRight);
    CHECK(menu.HasRun());
    CHECK(Row(Parked).GetSelected());

    const TScriptedCall<_EditSecurity> denied{[](auto...) { return FailWith(ERROR_ACCESS_DENIED); }};
    Choose("iSecurity");
    CHECK(Boxes.Seen.at(0).Text.starts_with(
        "Невозможно получить/изменить параметры безопасности потока\nКод ошибки: 5 "));
}
