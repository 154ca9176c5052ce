// The main window's commands on real processes, with ticks that run while a question is open.
#include "sysinfo/Token.h"
#include "tests/app/MonitorFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ControlProbes.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScriptedSystem.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckListBox.h"
#include "toolkit/controls/Edit.h"
#include "windows/ChangeWorkingSetDlg.h"
#include "windows/FrmHandles.h"
#include "windows/MemForm.h"
#include "windows/ModsForm.h"
#include "windows/SaveTableDlg.h"
#include "windows/SnapshotForm.h"
#include "windows/ThreadsForm.h"
#include "windows/ViewMemForm.h"

namespace {

using TTexts = std::vector<AnsiString>;

struct TCommandsFixture : TMonitorFixture
{
    TCommandsFixture()
    {
        ShowMonitor();
        ShowActive(*MainForm);
        List().SetFocus();
    }

    static void Tick() { MainForm->TimerTimer(); }
    static void Select(DWORD pid) { List().SetSelected(ItemOf(pid)); }

    // The first line of each box since the last call.
    TTexts TakeMessages()
    {
        TTexts lines;
        for (const auto& box : std::exchange(Boxes.Seen, {}))
            lines.push_back(box.Text.substr(0, box.Text.find("\nКод ошибки")));
        return lines;
    }

    static void InDialog(std::string_view item, const std::function<void(TForm&)>& action)
    {
        const TWhen when = WhenModal(action);
        MenuItem(item).Click();
        REQUIRE(when.HasRun());
    }

    // From now on the system tells of one process: the same id as before, but a younger one.
    void ReuseId(DWORD pid)
    {
        if (!Table)
            Table.emplace();
        Table->Processes.clear();
        Table->Add(pid, AnsiToWide(Child::kImageName));
    }

    TChildProcess First;
    TChildProcess Second;
    TMessageBoxes Boxes{IDYES};
    std::optional<TScriptedProcesses> Table;
};

} // namespace

TEST_CASE_FIXTURE(TCommandsFixture, "commands: Del ends the process that it asked about, and only on Yes")
{
    Select(First.Pid());
    Boxes.Answer = IDNO;
    PressKey(VK_DELETE);
    CHECK(TakeMessages() == TTexts{"Завершить процесс \"TestChild.exe\"?"});
    CHECK(First.Allocate(1) != nullptr);

    Boxes.Answer = IDYES;
    Boxes.WhileOpen = [&] { Select(Second.Pid()); };
    ClickOn(Find<TButton>("TerminateBtn"));
    CHECK(First.WaitForExit());
    CHECK(Second.Allocate(1) != nullptr);

    TurnTo("TreeTab");
    Tree().SetSelected(NodeOf(Second.Pid()));
    Tree().SetFocus();
    PressKey(VK_DELETE);
    CHECK(Second.WaitForExit());
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: a selection is ended whole, though one of it goes during the question")
{
    TChildProcess spared;
    Tick();
    Select(First.Pid());
    ItemOf(Second.Pid())->SetSelected(true);
    Boxes.WhileOpen = [&] {
        First.End();
        Tick();
        Select(spared.Pid());
    };
    PressKey(VK_DELETE);
    CHECK(TakeMessages() == TTexts{"Завершить выбранные процессы?", "Невозможно завершить процесс TestChild.exe"});
    CHECK(Second.WaitForExit());
    CHECK(spared.Allocate(1) != nullptr);
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: a tree, and all of one name")
{
    const TChildProcess child{&First};
    Tick();
    TurnTo("TreeTab");
    Tree().SetSelected(NodeOf(First.Pid()));
    Tree().SetFocus();
    Boxes.Answer = IDNO;
    PressKey(VK_DELETE, {ssCtrl});
    Boxes.Answer = IDYES;
    ClickOn(Find<TButton>("TerminateProcessTreeBtn"));
    CHECK(TakeMessages() == TTexts(2, "Завершить дерево процессов, порожденное\n\"TestChild.exe\"?"));
    CHECK(First.WaitForExit());
    CHECK(child.WaitForExit());
    CHECK(Second.Allocate(1) != nullptr);

    const TChildProcess namesake;
    Tick();
    CHECK(!Find<TButton>("TerminateBtn2").GetEnabled());
    TurnTo("ListTab");
    List().SetFocus();
    Select(Second.Pid());
    ItemOf(namesake.Pid())->SetCaption("TESTCHILD.EXE");
    std::optional<TChildProcess> latecomer;
    Boxes.WhileOpen = [&] {
        latecomer.emplace();
        Tick();
    };
    PressKey(VK_DELETE, {ssShift});
    CHECK(TakeMessages() == TTexts{"Завершить все процессы с именем \"TestChild.exe\"?"});
    CHECK(Second.WaitForExit());
    CHECK(namesake.WaitForExit());
    CHECK(latecomer->Allocate(1) != nullptr);
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: none acts on a new process that has the id of the selected one")
{
    const struct
    {
        std::string_view Item;
        std::string_view LastMessage;
    } cases[] = {
        {"iTerminate", "Невозможно завершить процесс"},
        {"iKillProcessTree", "Ошибка при завершении дерева процессов"},
        {"iKillSamePrc", "Завершить все процессы с именем \"TestChild.exe\"?"},
        {"iPriorityLow", "Невозможно установить приоритет процесса"},
        {"iSetPrivileges", "Невозможно получить привилегии процесса"},
        {"iSecurity", "Невозможно получить/изменить параметры безопасности процесса"},
        {"iViewMem", "Невозможно открыть процесс для чтения памяти"},
        {"iResetWorkingSetSize", "Невозможно обнулить Working Set Size процесса"},
        {"iChangeWorkingSet", "Невозможно открыть процесс"},
        {"iSnapshot", "Невозможно открыть процесс"},
    };
    // The tick deletes the object that the command began with.
    Boxes.WhileOpen = [&] {
        Tick();
        Select(First.Pid());
    };
    Select(First.Pid());
    for (const auto& [item, lastMessage] : cases) {
        ReuseId(First.Pid());
        MenuItem(item).Click();
        const TTexts messages = TakeMessages();
        CHECK((messages.empty() ? "" : messages.back()) == AnsiString{lastMessage});
    }
    CHECK(First.Allocate(1) != nullptr);
    CHECK(GetPriorityClass(First.Handle()) == NORMAL_PRIORITY_CLASS);
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: with nothing selected on the active tab they do nothing")
{
    Select(First.Pid());
    TurnTo("PerfTab");
    Pump();
    CHECK(!MenuItem("iModsList").GetEnabled());
    CHECK(!MenuItem("iHandles").GetEnabled());

    const TWhen unexpected = WhenModal([](TForm& dialog) { dialog.Close(); });
    const size_t componentCount = MainForm->GetComponents().size();
    for (TMenuItem* item : Find<TPopupMenu>("ProcessPopup").GetItems())
        item->Click();
    MenuItem("iPriorityLow").Click();
    CHECK(TakeMessages().empty());
    CHECK(!unexpected.HasRun());
    CHECK(MainForm->GetComponents().size() == componentCount);
    CHECK(GetPriorityClass(First.Handle()) == NORMAL_PRIORITY_CLASS);
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: the idle process has no pop-up menu, and its tree is not ended")
{
    Table.emplace().Add(0, L"Idle");
    Table->Add(First.Pid(), L"System", 0);
    Tick();
    const TWhen opened{IsMenuOpen, EndMenu};
    ClickAt(List(), List().ItemRect(*ItemOf(0)).TopLeft() + TPoint{30, 4}, mbRight);
    CHECK(MainForm->GetProcess()->pid == 0);
    CHECK(!opened.HasRun());
    CHECK(!Find<TButton>("TerminateBtn").GetEnabled());

    PressKey(VK_DELETE, {ssCtrl});
    CHECK(TakeMessages().back() == "Ошибка при завершении дерева процессов");
    CHECK(First.Allocate(1) != nullptr);
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: the pop-up menu shows the priority, and closes when its process ends")
{
    Select(First.Pid());
    MenuItem("iPriorityLow").Click();
    CHECK(GetPriorityClass(First.Handle()) == IDLE_PRIORITY_CLASS);
    SetPriorityClass(Second.Handle(), ABOVE_NORMAL_PRIORITY_CLASS);
    Tick();

    TurnTo("TreeTab");
    Tree().SetSelected(NodeOf(Second.Pid()));
    const TPoint point = NodeRect(Tree(), *NodeOf(Second.Pid())).TopLeft() + TPoint{2, 2};
    Tree().SetSelected(NodeOf(First.Pid()));
    const TWhen opened{IsMenuOpen, [&] {
                           CHECK(MainForm->GetProcess()->pid == Second.Pid());
                           CHECK(MenuItem("iPriorityAboveNormal").GetChecked());
                           Second.End();
                           Tick();
                       }};
    const TWhen stuck{[start = GetTickCount()] { return GetTickCount() - start > kGuiDeadline; }, EndMenu};
    ClickAt(Tree(), point, mbRight);
    CHECK(opened.HasRun());
    CHECK(!stuck.HasRun());
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: privileges are set only when one was changed")
{
    std::vector<TPrivilege> expected;
    REQUIRE(GetProcessPrivileges(First.Pid(), expected));
    Select(First.Pid());
    {
        const TScriptedCall<_AdjustTokenPrivileges> refused{[](auto...) { return FailWith(ERROR_ACCESS_DENIED); }};
        InDialog("iSetPrivileges", [](TForm& dialog) { dialog.SetModalResult(mrOk); });
    }
    InDialog("iSetPrivileges", [&](TForm& dialog) {
        Select(Second.Pid());
        expected[1].Enabled = !expected[1].Enabled;
        Named<TCheckListBox>(dialog, "PrivList").SetChecked(1, expected[1].Enabled);
        dialog.SetModalResult(mrOk);
    });
    std::vector<TPrivilege> privileges;
    REQUIRE(GetProcessPrivileges(First.Pid(), privileges));
    CHECK(privileges == expected);
    CHECK(TakeMessages().empty());
}

TEST_CASE_FIXTURE(TCommandsFixture,
                  "commands: the working set is emptied and changed, but not that of an ended process")
{
    using TLimits = std::pair<SIZE_T, SIZE_T>;
    std::vector<TLimits> set;
    const TScriptedCall<_SetProcessWorkingSetSize> call{[&](HANDLE, SIZE_T minimum, SIZE_T maximum) {
        set.emplace_back(minimum, maximum);
        return TRUE;
    }};
    const auto enter = [](TForm& dialog) {
        Named<TEdit>(dialog, "Edit1").SetText("100");
        Named<TEdit>(dialog, "Edit2").SetText("200");
        Named<TButton>(dialog, "OKBtn").Click();
    };
    Select(First.Pid());
    MenuItem("iResetWorkingSetSize").Click();
    InDialog("iChangeWorkingSet", enter);
    InDialog("iChangeWorkingSet", [&](TForm& dialog) {
        First.End();
        Tick();
        enter(dialog);
    });
    CHECK(set == std::vector<TLimits>{{SIZE_MAX, SIZE_MAX}, {100 * 1024, 200 * 1024}});
    CHECK(TakeMessages() == TTexts{"Невозможно изменить Working Set Size процесса"});
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: the list windows follow the selection, the ticks and the process's end")
{
    const std::pair<TChildListForm*, std::string_view> windows[] = {
        {ModsForm, "iModsList"}, {ThreadsForm, "iThreadsList"}, {MemForm, "iMemInfo"}, {FrmHandles, "iHandles"}};
    Select(First.Pid());
    Pump();
    for (const auto& [window, item] : windows)
        MenuItem(item).Click();
    Select(Second.Pid());
    for (const auto& [window, item] : windows) {
        CHECK(window->GetProcess()->pid == Second.Pid());
        CHECK(window->GetList().GetCount() > 0);
    }
    const int threadCount = ThreadsForm->GetList().GetCount();
    Second.StartThread();
    Tick();
    CHECK(ThreadsForm->GetList().GetCount() == threadCount + 1);

    ModsForm->Close();
    CHECK(!MenuItem("iModsList").GetChecked());
    MenuItem("iMemInfo").Click();
    CHECK(!MemForm->GetVisible());

    MenuItem("iViewMem").Click();
    Second.End();
    Tick();
    for (const auto& [window, item] : windows) {
        CHECK(window->GetProcess() == nullptr);
        CHECK(window->GetVisible() == (window == FrmHandles));
        CHECK(MenuItem(item).GetChecked() == window->GetVisible());
    }
    auto& viewer = dynamic_cast<TViewMemForm&>(*MainForm->GetComponents().back());
    CHECK(viewer.CellText(1, static_cast<int>(reinterpret_cast<DWORD>(Second.Facts().Value) / 16)) == "??");
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: a snapshot holds every thread, however many, and is saved")
{
    constexpr size_t kFirstBufferSize = 0x10000;
    DWORD lastThread = 0;
    for (int count = 0; count < 40; ++count)
        lastThread = First.StartThread();
    Select(First.Pid());
    InDialog("iSnapshot", [&](TForm& window) {
        CHECK(window.GetCaption() == "Снимок процесса TestChild.exe");
        const TChosenFile file{Named<TSaveDialog>(window, "SaveDlg")};
        ClickToolButton(window, "SaveBtn");
        const AnsiString report = LoadFile(file.Path);
        CHECK(report.size() > kFirstBufferSize);
        CHECK(report.find(Format("Thread ID=0x%08X", lastThread)) != AnsiString::npos);
        CHECK(report.ends_with("===\r\n\r\n"));
        window.Close();
    });
    const DWORD count = First.Count();
    CHECK(PumpUntil([&] { return First.Count() != count; }));
}

TEST_CASE_FIXTURE(TCommandsFixture, "commands: Ctrl+S saves the process list from any tab")
{
    TurnTo("TreeTab");
    Tree().SetFocus();
    const TChosenFile file{Named<TSaveDialog>(*SaveTableDlg, "SaveDialog")};
    const TWhen options = WhenModal([](TForm& dialog) { dialog.SetModalResult(mrOk); });
    PressKey('S', {ssCtrl});
    CHECK(LoadFile(file.Path).find(ItemOf(First.Pid())->GetText(1)) != AnsiString::npos);
}

TEST_CASE_FIXTURE(TCommandsFixture,
                  "commands: a right click opens the menu for the row under the mouse, and only there")
{
    // Some versions of the list view report a change of selection by the mouse only after the click.
    const HWND sheet = GetParent(List().GetHandle());
    static WNDPROC former = nullptr;
    former = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
            const UINT code = msg == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->code : 0;
            if (code == LVN_ITEMCHANGED || code == LVN_ODSTATECHANGED)
                return LRESULT{0};
            return CallWindowProcA(former, window, msg, wParam, lParam);
        })));
    const ScopeExit restore{[&] { SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(former)); }};

    MenuItem("iModsList").Click();
    Select(First.Pid());
    const auto chooseModules = [&] {
        CHECK(MainForm->GetProcess()->pid == Second.Pid());
        MenuItem("iModsList2").Click();
        EndMenu();
    };
    {
        const TWhen opened{IsMenuOpen, chooseModules};
        ClickAt(List(), List().ItemRect(*ItemOf(Second.Pid())).TopLeft() + TPoint{30, 4}, mbRight);
        CHECK(opened.HasRun());
    }
    CHECK(ModsForm->GetProcess()->pid == Second.Pid());
    CHECK(List().GetSelection() == std::vector{ItemOf(Second.Pid())});

    const TWhen opened{IsMenuOpen, EndMenu};
    ClickAt(List(), {30, List().GetClientHeight() - 4}, mbRight);
    CHECK(!opened.HasRun());
    CHECK(List().GetSelCount() == 0);
    CHECK(ModsForm->GetProcess() == nullptr);
}
