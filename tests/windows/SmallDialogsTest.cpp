// The dialogs that serve one task each, and the snapshot window.
#include "tests/support/ChildProcess.h"
#include "tests/support/FileContents.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScriptedSystem.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/system/Resources.h"
#include "windows/AboutDlg.h"
#include "windows/ChangeWorkingSetDlg.h"
#include "windows/ModSearchDlg.h"
#include "windows/SnapshotForm.h"
#include "windows/StartupInfoDlg.h"
#include "windows/VersionDlg.h"

namespace {

constexpr int kPidColumn = 2;

AnsiString TextOf(const TForm& form, std::string_view name)
{
    return Named<TControl>(form, name).GetText();
}

// Runs the steps in the open dialog and closes it.
TWhen WhileOpen(std::function<void(TForm&)> steps)
{
    return WhenModal([steps = std::move(steps)](TForm& dialog) {
        steps(dialog);
        dialog.Close();
    });
}

struct TModSearchFixture : TGuiFixture
{
    TModSearchFixture()
    {
        BindEntryPoints();
        Application().CreateForm(ModSearchDlg);
        ShowActive(*ModSearchDlg);
    }

    static TListView& List() { return Named<TListView>(*ModSearchDlg, "ModsList"); }

    static void Search(std::string_view name)
    {
        Named<TEdit>(*ModSearchDlg, "ModName").SetText(name);
        ClickOn(Named<TButton>(*ModSearchDlg, "SearchBtn"));
    }

    static std::vector<TListItem*> RowsOf(const TChildProcess& process)
    {
        std::vector<TListItem*> rows;
        for (int index = 0; index < List().GetCount(); ++index) {
            if (List().GetItem(index).GetText(kPidColumn) == IntToStr(process.Pid()))
                rows.push_back(&List().GetItem(index));
        }
        return rows;
    }

    TChildProcess First;
    TChildProcess Second;
    TMessageBoxes Boxes{IDYES};
};

} // namespace

TEST_CASE_FIXTURE(TGuiFixture, "the version dialog shows the resource, and a file without one gets a message")
{
    Application().CreateForm(VersionDlg);
    const TWhen shown = WhileOpen([](TForm& dialog) {
        CHECK(TextOf(dialog, "Edit1") == "1.0.0.0");
        CHECK_FALSE(TextOf(dialog, "Edit3").empty());
        CHECK(TextOf(dialog, "Edit4").empty());
        CHECK(TextOf(dialog, "Edit10") == "Травоскоп");
    });
    const TMessageBoxes boxes;
    VersionDlg->ShowVersionInfo(TChildProcess::ImagePath());
    CHECK(boxes.Seen.at(0).Text == "Невозможно получить информацию о версии файла");
    CHECK_FALSE(shown.HasRun());

    VersionDlg->ShowVersionInfo(ProgramFileName());
    CHECK(shown.HasRun());
}

TEST_CASE_FIXTURE(TGuiFixture, "the start-up dialog shows a process's parameters, and nothing of them for the next")
{
    BindEntryPoints();
    Application().CreateForm(StartupInfoDlg);
    SetEnvironmentVariableA("=C:", "C:\\");
    const TChildProcess child;
    const auto& variables = Named<TListBox>(*StartupInfoDlg, "ListBox1");
    const auto show = [](DWORD pid) {
        const TWhen escape = WhenModal([](TForm&) { PressKey(VK_ESCAPE); });
        StartupInfoDlg->ShowStartupInfo(pid);
    };

    show(child.Pid());
    CHECK(SameText(TextOf(*StartupInfoDlg, "Edit1"), child.Facts().Directory));
    CHECK(TextOf(*StartupInfoDlg, "Edit2") == child.CommandLine());
    CHECK(variables.GetItems().IndexOf("TRAVOSCOPE_CHILD=ёжик") >= 0);
    CHECK(variables.GetItems().IndexOf("=C:=C:\\") == -1);
    CHECK(variables.GetScrollWidth() > variables.TextWidth("TRAVOSCOPE_CHILD=ёжик"));

    show(TScriptedProcesses::kFirstPid);
    CHECK(TextOf(*StartupInfoDlg, "Edit2").empty());
    CHECK(variables.GetItems().GetCount() == 0);
    CHECK(variables.GetScrollWidth() == 16);
}

TEST_CASE_FIXTURE(TGuiFixture, "working-set limits pass through whole, and those that can't be are refused")
{
    constexpr SIZE_T kAboveUpDown = 100'000 * 1024;
    Application().CreateForm(ChangeWorkingSetDlg);
    ChangeWorkingSetDlg->MinSize = 1024 * 1024;
    ChangeWorkingSetDlg->MaxSize = kAboveUpDown;
    auto& maximum = Named<TEdit>(*ChangeWorkingSetDlg, "Edit2");
    const TMessageBoxes boxes;

    const TWhen accept = WhenModal([&](TForm& dialog) {
        CHECK(TextOf(dialog, "Edit1") == "1024");
        maximum.SetFocus();
        PressKey(VK_UP);
        CHECK(maximum.GetText() == "100000");
        PressKey(VK_RETURN);
    });
    CHECK(ChangeWorkingSetDlg->ShowModal() == mrOk);
    CHECK(ChangeWorkingSetDlg->MaxSize == kAboveUpDown);

    const TWhen edit = WhenModal([&](TForm& dialog) {
        for (const char* text : {"", "4194304", "-5"}) {
            maximum.SetText(text);
            PressKey(VK_RETURN);
            CHECK(dialog.GetModalResult() == mrNone);
        }
        maximum.SetText("4194303");
        PressKey(VK_RETURN);
    });
    CHECK(ChangeWorkingSetDlg->ShowModal() == mrOk);
    CHECK(ChangeWorkingSetDlg->MinSize == 1024 * 1024);
    CHECK(ChangeWorkingSetDlg->MaxSize == 0xFFFFFC00);
    REQUIRE(boxes.Seen.size() == 3);
    CHECK(boxes.Seen[0].Text == "Необходимо ввести минимальный и максимальный размер");
}

TEST_CASE_FIXTURE(TModSearchFixture, "the module search completes the name, keeps its sort and tells of no result")
{
    Search("kernel32");
    CHECK(TextOf(*ModSearchDlg, "ModName") == "kernel32.dll");
    CHECK(RowsOf(First).at(0)->GetText(3) == TChildProcess::ImagePath());

    ClickHeader(List(), kPidColumn);
    ClickHeader(List(), kPidColumn);
    Search("ntdll.*");
    CHECK(TextOf(*ModSearchDlg, "ModName") == "ntdll.*");
    CHECK(std::ranges::is_sorted(ColumnTexts(List(), kPidColumn), std::greater{}, StrToInt));

    Search("nothing of the kind");
    CHECK(Boxes.Seen.at(0).Text == "Указанный модуль не используется ни одним процессом");

    TScriptedProcesses system;
    system.Status = kStatusDenied;
    Search("kernel32");
    CHECK(Boxes.Seen.at(1).Text.starts_with("Ошибка в процессе поиска\n"));
}

TEST_CASE_FIXTURE(TModSearchFixture, "the module search ends each chosen process once, and spares a reused id")
{
    Search("kernel*");
    REQUIRE(RowsOf(First).size() > 1);
    for (TListItem* row : RowsOf(First))
        row->SetSelected(true);
    RowsOf(Second).at(0)->SetSelected(true);
    RowsOf(Second).at(1)->SetSelected(true);
    RowsOf(Second).at(1)->SetSelected(false);
    auto& terminate = Named<TButton>(*ModSearchDlg, "TerminateBtn");

    Boxes.Answer = IDNO;
    ClickOn(terminate);
    CHECK(Boxes.Seen.at(0).Text == "Завершить выбранные процессы?");
    CHECK(First.IsRunning());

    const LONGLONG firstStamp = ReadProcess(First.Pid()).CreateStamp;
    const std::size_t secondRows = RowsOf(Second).size();
    TScriptedProcesses system;
    system.Add(First.Pid(), L"TestChild.exe").Record.CreateTime = firstStamp;
    system.Add(Second.Pid(), L"Stranger.exe");
    Boxes.Answer = IDYES;
    ClickOn(terminate);
    CHECK(First.WaitForExit());
    CHECK(RowsOf(First).empty());
    CHECK(Second.IsRunning());
    CHECK(RowsOf(Second).size() == secondRows);
    REQUIRE(Boxes.Seen.size() == 3);
    CHECK(Boxes.Seen[2].Text.starts_with("Невозможно завершить процесс\n"));
}

TEST_CASE_FIXTURE(TGuiFixture, "the snapshot window shows and saves a long report whole")
{
    Application().CreateForm(SnapshotForm);
    AnsiString report;
    for (int line = 0; report.size() < 100'000; ++line)
        report += Format("Кадр %d %s\r\n", line, AnsiString(200, '='));

    const TChosenFile file{Named<TSaveDialog>(*SnapshotForm, "SaveDlg")};
    const TWhen save = WhileOpen([](TForm& form) { ClickToolButton(form, "SaveBtn"); });
    SnapshotForm->ShowReport("Снимок процесса", report);
    CHECK((LoadFile(file.Path) == report));
}

TEST_CASE_FIXTURE(TGuiFixture, "the text of the about box fits its frame")
{
    Application().CreateForm(AboutDlg);
    auto& text = Named<TLabel>(*AboutDlg, "Description");
    const int room = text.GetHeight();
    text.SetAutoSize(true);
    CHECK(text.GetHeight() <= room);

    const TWhen escape = WhenModal([](TForm&) { PressKey(VK_ESCAPE); });
    CHECK(AboutDlg->ShowModal() == mrOk);
}
