// The modules, memory map and handles windows, and through them their common base, on a real child process.
#include "sysinfo/NumberText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileContents.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScriptedSystem.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/core/Files.h"
#include "toolkit/system/Clipboard.h"
#include "windows/FrmHandles.h"
#include "windows/MemForm.h"
#include "windows/ModsForm.h"
#include "windows/SaveTableDlg.h"
#include "windows/VersionDlg.h"

namespace {

struct TListsFixture : TGuiFixture
{
    TListsFixture()
    {
        Application().CreateForm(SaveTableDlg);
        Application().CreateForm(VersionDlg);
        Application().CreateForm(ModsForm);
        Application().CreateForm(MemForm);
        Application().CreateForm(FrmHandles);
    }

    TListView& Open(TChildListForm& form) const
    {
        form.SetProcess(&Process);
        ShowActive(form);
        return form.GetList();
    }

    TChildProcess Target;
    TMyProcess Process = ReadProcess(Target.Pid());
};

AnsiString StatusOf(const TForm& form)
{
    return Named<TStatusBar>(form, "StatusBar").GetSimpleText();
}

// Of a text that FormatSize has made of whole kilobytes, whatever stands before the number.
std::int64_t KilobytesIn(AnsiString text)
{
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return StrToInt(text);
}

bool SizesFall(const TListView& list, int column)
{
    return std::ranges::is_sorted(ColumnTexts(list, column), std::greater{}, KilobytesIn);
}

} // namespace

TEST_CASE_FIXTURE(TListsFixture, "the modules are listed, sorted by a click, and stay so through refreshes")
{
    constexpr int kUp = 5;
    constexpr int kDown = 6;
    TListView& list = Open(*ModsForm);
    CHECK(ModsForm->GetCaption() == Format("Модули процесса \"TestChild.exe\" (PID=%u)", Target.Pid()));
    CHECK(RowWith(list, 0, Child::kImageName).GetText(4) == TChildProcess::ImagePath());
    CHECK(std::ranges::is_sorted(ColumnTexts(list, 0),
                                 [](auto& a, auto& b) { return lstrcmpA(a.c_str(), b.c_str()) < 0; }));
    CHECK(list.GetColumns()[0].GetImageIndex() == kUp);

    ClickHeader(list, 2);
    CHECK(list.GetColumns()[2].GetImageIndex() == kUp);
    ClickHeader(list, 2);
    CHECK(SizesFall(list, 2));
    CHECK(list.GetColumns()[0].GetImageIndex() == -1);
    CHECK(list.GetColumns()[2].GetImageIndex() == kDown);

    const BYTE* const base = Target.LoadModule("psapi.dll");
    PressKey(VK_F5);
    CHECK(RowWith(list, 0, "psapi.dll").GetText(1) == Format("0x%08X", base));
    CHECK(StatusOf(*ModsForm) == Format("Всего модулей: %d", list.GetCount()));

    ModsForm->SetProcess(nullptr);
    ModsForm->SetProcess(&Process);
    CHECK(SizesFall(list, 2));
}

TEST_CASE_FIXTURE(TListsFixture, "the module commands follow the selection")
{
    TListView& list = Open(*ModsForm);
    const auto& copy = Named<TToolButton>(*ModsForm, "CopyBtn");
    CHECK_FALSE(copy.GetEnabled());
    PressKey(VK_RETURN);

    TListItem& row = RowWith(list, 0, "kernel32.dll");
    list.SetSelected(&row);
    PressKey('C', {ssCtrl});
    CHECK(TClipboard{nullptr}.GetText() == row.GetText(4));

    const TWhen version = WhenModal([](TForm& dialog) {
        CHECK(SameText(Named<TEdit>(dialog, "Edit7").GetText(), "kernel32.dll"));
        dialog.Close();
    });
    ClickToolButton(*ModsForm, "VerInfoBtn");
    CHECK(version.HasRun());

    ClickToolButton(*ModsForm, "RefreshBtn");
    CHECK_FALSE(copy.GetEnabled());

    for (const bool onTop : {true, false}) {
        ClickToolButton(*ModsForm, "StayOnTopBtn");
        CHECK(((GetWindowLongA(ModsForm->GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) == onTop);
    }
}

TEST_CASE_FIXTURE(TListsFixture, "a list window clears itself when its own process is deleted, and stays open")
{
    const TMyProcess other = ReadProcess(GetCurrentProcessId());
    for (TChildListForm* form : std::initializer_list<TChildListForm*>{ModsForm, MemForm, FrmHandles}) {
        const TListView& list = Open(*form);
        form->ProcessDeleted(&other);
        CHECK(list.GetCount() > 0);

        form->ProcessDeleted(&Process);
        PressKey(VK_F5);
        CHECK(list.GetCount() == 0);
        CHECK(form->GetCaption().empty());
        CHECK(form->GetVisible());
    }
    CHECK(StatusOf(*ModsForm).empty());
    CHECK(Named<TStatusBar>(*MemForm, "StatusBar2").GetPanels()[3].GetText().empty());
}

TEST_CASE_FIXTURE(TListsFixture, "the idle process disables the list, and the next process brings back the keys")
{
    const SYSTEM_PROCESSES record{};
    const TMyProcess idle{&record};
    const TListView& list = Open(*ModsForm);
    ModsForm->SetProcess(&idle);
    CHECK_FALSE(list.GetEnabled());
    CHECK(StatusOf(*ModsForm) == "Всего модулей: 0");

    ModsForm->SetProcess(&Process);
    CHECK(list.Focused());
}

TEST_CASE_FIXTURE(TListsFixture, "the memory map covers the address space, and its totals add up after a refresh")
{
    const TListView& list = Open(*MemForm);
    PressKey(VK_F5);

    std::int64_t next = 0;
    for (int index = 0; index < list.GetCount(); ++index) {
        REQUIRE(list.GetItem(index).GetCaption() == IntToHex(next, 8));
        next += KilobytesIn(list.GetItem(index).GetText(3)) * 1024;
    }
    const TListItem& page = RowWith(list, 0, Format("%08X", Target.Facts().ReadOnlyPage));
    CHECK(page.GetText(1) == Format("%08X", Target.Facts().Pages));
    CHECK(page.GetText(2) != page.GetText(5));
    CHECK(page.GetText(4) == "Committed");
    CHECK(page.GetText(6) == "Private");
    CHECK(RowWith(list, 4, "Free").GetText(6) == "N/A");

    const auto& types = Named<TStatusBar>(*MemForm, "StatusBar1").GetPanels();
    const auto& states = Named<TStatusBar>(*MemForm, "StatusBar2").GetPanels();
    const auto total = [](const TStatusPanel& panel) { return KilobytesIn(panel.GetText()); };
    CHECK(types[0].GetText() == Format("Всего областей: %d", list.GetCount()));
    CHECK(total(types[1]) + total(types[2]) + total(types[3]) == total(states[1]) + total(states[2]));
    CHECK(total(states[1]) + total(states[2]) + total(states[3]) == next / 1024);
}

TEST_CASE_FIXTURE(TListsFixture, "handles come in the system's order after each refresh, and a failure is silent")
{
    TListView& list = Open(*FrmHandles);
    const TListItem& named = RowWith(list, 0, Format("0x%p", Target.Facts().NamedEvent));
    CHECK(named.GetText(1) == "Event");
    CHECK(named.GetText(3).ends_with(Target.Facts().EventName));
    CHECK(named.GetText(8) == "Default");
    CHECK(RowWith(list, 0, Format("0x%p", Target.Facts().UnnamedEvent)).GetText(3).empty());
    CHECK(StatusOf(*FrmHandles) == Format("Всего дескрипторов: %d", list.GetCount()));

    const std::vector<AnsiString> unsorted = ColumnTexts(list, 0);
    ClickHeader(list, 1);
    CHECK(ColumnTexts(list, 0) != unsorted);
    PressKey(VK_F5);
    CHECK(ColumnTexts(list, 0) == unsorted);
    CHECK(list.GetColumns()[1].GetImageIndex() == 3);

    TScriptedSystemInfo system;
    system.Fail(SystemHandleInformation);
    PressKey(VK_F5);
    CHECK(list.GetCount() == 0);
    CHECK(StatusOf(*FrmHandles).empty());
}

TEST_CASE_FIXTURE(TListsFixture, "Ctrl+S saves the table as chosen, and either dialog can call it off")
{
    const TListView& list = Open(*ModsForm);
    auto& fileDialog = Named<TSaveDialog>(*SaveTableDlg, "SaveDialog");
    const auto save = [&](int fileAnswer, TModalResult optionsAnswer, int codePage, bool frame) {
        const TChosenFile file{fileDialog, fileAnswer};
        const TWhen options = WhenModal([&](TForm& dialog) {
            Named<TRadioGroup>(dialog, "CodePage").SetItemIndex(codePage);
            Named<TCheckBox>(dialog, "Decoration").SetChecked(frame);
            dialog.SetModalResult(optionsAnswer);
        });
        PressKey('S', {ssCtrl});
        return FileExists(file.Path) ? LoadFile(file.Path) : "";
    };

    const AnsiString plain = save(IDOK, mrOk, 1, false);
    CHECK(plain.starts_with("Имя модуля"));
    for (const AnsiString& path : ColumnTexts(list, 4))
        CHECK(plain.find(path) != AnsiString::npos);
    CHECK(save(IDOK, mrOk, 1, true).find("| Имя модуля") != AnsiString::npos);
    CHECK(save(IDOK, mrOk, 0, true).find("\xB3 \x88\xAC\xEF") != AnsiString::npos); // a bar and "Имя" in code page 866
    CHECK(save(IDCANCEL, mrOk, 1, false).empty());
    CHECK(save(IDOK, mrCancel, 1, false).empty());

    const TChosenFile file{fileDialog};
    const TMessageBoxes boxes;
    const TWhen options = WhenModal([&](TForm& dialog) {
        fileDialog.FileName = "C:\\no such folder\\table.txt";
        dialog.SetModalResult(mrOk);
    });
    ClickToolButton(*ModsForm, "SaveBtn");
    REQUIRE(boxes.Seen.size() == 1);
    CHECK(boxes.Seen[0].Text == "Невозможно сохранить таблицу");
}
