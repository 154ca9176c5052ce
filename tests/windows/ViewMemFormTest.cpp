// The memory viewer with its dialogs, driven by keys, on a real process.
#include "windows/ViewMemForm.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolBar.h"
#include "windows/EditMemDlg.h"
#include "windows/ProgressDlg.h"
#include "windows/SearchDlg.h"

namespace {

constexpr std::string_view kBadValue =
    "Введены некорректные данные для выбранного\nформата представления содержимого памяти";
constexpr std::string_view kNotFound = "Указанные данные не найдены";
constexpr int kTextColumn = 17;

DWORD AddressOf(const BYTE* pointer)
{
    return reinterpret_cast<DWORD>(pointer);
}

void ChooseType(TForm& dialog, TValueType type)
{
    auto& types = Named<TComboBox>(dialog, "TypesList");
    types.SetItemIndex(type);
    types.OnChange(&types);
}

TMemo& ValueOf(TForm& dialog)
{
    return Named<TMemo>(dialog, "Val");
}

void Submit(TForm& dialog, TValueType type, std::string_view text)
{
    ChooseType(dialog, type);
    ValueOf(dialog).SetText(text);
    Named<TButton>(dialog, "OKBtn").Click();
}

struct TViewerFixture : TGuiFixture
{
    TViewerFixture()
    {
        BindEntryPoints();
        EditMemDlg = Application().CreateOwned<TEditMemDlg>();
        SearchDlg = Application().CreateOwned<TSearchDlg>();
        ProgressDlg = Application().CreateOwned<TProgressDlg>();
        Viewer = TViewMemForm::Open(Application(), ReadProcess(Child.Pid()));
        ShowActive(*Viewer);
    }

    TDrawGrid& Grid() const { return Named<TDrawGrid>(*Viewer, "MemGrid"); }
    AnsiString Cell() const { return Viewer->CellText(Grid().GetCol(), Grid().GetRow()); }
    DWORD Position() const { return Grid().GetRow() * 16 + Grid().GetCol() - 1; }
    bool CanSearchAgain() const { return Named<TToolButton>(*Viewer, "SearchAgainBtn").GetEnabled(); }

    AnsiString Status(std::string_view bar, int panel) const
    {
        return Named<TStatusBar>(*Viewer, bar).GetPanels()[panel].GetText();
    }

    // The text of the one box that has been shown since the last call.
    AnsiString TakeMessage()
    {
        const auto seen = std::exchange(Boxes.Seen, {});
        return seen.size() == 1 ? seen[0].Text : Format("%d boxes", seen.size());
    }

    static void InDialog(WORD key, const std::function<void(TForm&)>& action)
    {
        const TWhen when = WhenModal(action);
        PressKey(key);
        REQUIRE(when.HasRun());
    }

    static void GoTo(std::string_view text)
    {
        InDialog(VK_F5, [&](TForm& box) {
            Named<TEdit>(box, "Answer").SetText(text);
            box.SetModalResult(mrOk);
        });
    }

    static void GoTo(const BYTE* address) { GoTo(Format("%x", address)); }

    static void Write(TValueType type, std::string_view text)
    {
        InDialog(VK_RETURN, [&](TForm& dialog) { Submit(dialog, type, text); });
    }

    static void Find(std::string_view text)
    {
        InDialog(VK_F7, [&](TForm& dialog) { Submit(dialog, vtAnsiString, text); });
    }

    TChildProcess Child;
    const Child::TFacts& Facts = Child.Facts();
    TWatched<TViewMemForm> Viewer;
    TMessageBoxes Boxes;
};

} // namespace

TEST_CASE_FIXTURE(TViewerFixture, "memory viewer: the dump, the regions and the status bars")
{
    CHECK(Viewer->GetCaption() == "Просмотр областей памяти процесса \"TestChild.exe\"");
    CHECK(Viewer->CellText(0, 0x4000) == "00040000:");

    const BYTE* const block = Child.Allocate(2 * kPageSize, "\x1F Ж\xFFxyz0123A5678");
    Named<TToolButton>(*Viewer, "ToolButton2").Click();
    GoTo(block + 0x1B);
    CHECK(Grid().GetTopRow() == Grid().GetRow());
    CHECK(Grid().GetCol() == 12);
    CHECK(Cell() == "41");
    CHECK(Viewer->CellText(kTextColumn, Grid().GetRow()) == ". Ж.xyz0123A5678");
    CHECK(Status("StatusBar2", 0) == Format("Текущая позиция: %08X", block + 0x1B));
    CHECK(Status("StatusBar2", 1) == "Dec: 65, Hex: 41, Bin: 01000001, Oct: 101");
    CHECK(Status("StatusBar1", 0) == Format("Текущая область: %08X", block));
    CHECK(Status("StatusBar1", 1) == "Размер: 8 K");
    PressKey(VK_END);
    CHECK(Status("StatusBar2", 0) + Status("StatusBar2", 1) == "");

    auto& regions = Named<TListView>(*Viewer, "RegsList");
    regions.SetSelected(&RowWith(regions, 0, Format("%08X - %08X", Facts.NoAccessPage, Facts.ReservedPage - 1)));
    CHECK(Position() == AddressOf(Facts.NoAccessPage));
    CHECK(Cell() == "??");
    CHECK(Viewer->CellText(kTextColumn, Grid().GetRow()) == AnsiString(16, '.'));
    CHECK(Status("StatusBar2", 1) == "Значение недоступно");
    CHECK(Status("StatusBar1", 2) == "Защита: No Access");

    for (const AnsiString& bad : {AnsiString{"12g"}, Format("%X", Grid().GetRowCount() * 16U)}) {
        GoTo(bad);
        CHECK(TakeMessage() == "Адрес задан неверно");
        CHECK(Position() == AddressOf(Facts.NoAccessPage));
    }
}

TEST_CASE_FIXTURE(TViewerFixture, "memory viewer: the marker is found and overwritten, and the process sees it")
{
    GoTo(Facts.Pages);
    Find(Child::kMarker);
    REQUIRE(Position() == AddressOf(Facts.Marker));
    CHECK(Grid().GetTopRow() == Grid().GetRow() - Grid().GetVisibleRowCount() / 2);

    InDialog(VK_RETURN, [](TForm& dialog) {
        CHECK(ValueOf(dialog).GetText() == "54");
        PressKey(VK_RETURN);
        CHECK(ValueOf(dialog).GetText() == "54");
        CHECK(dialog.GetModalResult() == mrNone);
        ChooseType(dialog, vtAnsiString);
        CHECK(ValueOf(dialog).GetText() == Child::kMarker);
        CHECK(!Named<TComboBox>(dialog, "RadixList").GetEnabled());
        Submit(dialog, vtAnsiString, "Written over the page's border");
    });
    CHECK(Child.Read(Facts.Marker, Child::kMarker.size()) == "Written over the page's borderне");
    CHECK(Cell() == "57");
    CHECK(Status("StatusBar2", 1).starts_with("Dec: 87,"));
    CHECK(Boxes.Seen.empty());
}

TEST_CASE_FIXTURE(TViewerFixture, "memory edit: refusals, failures and the last bytes before unreadable memory")
{
    const BYTE* const last = Facts.NoAccessPage - 2;
    GoTo(last);
    Write(vtWord, "BEEF");
    InDialog(VK_RETURN, [&](TForm& dialog) {
        CHECK(ValueOf(dialog).GetText() == "BEEF");
        ChooseType(dialog, vtDWord);
        CHECK(ValueOf(dialog).GetText() == "");

        Submit(dialog, vtFloat, "1,5");
        CHECK(TakeMessage() == kBadValue);
        CHECK(dialog.GetModalResult() == mrNone);
        CHECK(ValueOf(dialog).GetText() == "1,5");
        dialog.Close();
    });
    CHECK(Child.Read(last, 2) == "\xEF\xBE");

    GoTo(Facts.ReservedPage);
    Write(vtByte, "1");
    CHECK(TakeMessage().starts_with("Невозможно изменить содержимое памяти\nКод ошибки: 487"));
}

TEST_CASE_FIXTURE(TViewerFixture, "memory edit: nothing is written before a typed address has been applied")
{
    GoTo(Facts.Marker);
    InDialog(VK_RETURN, [&](TForm& dialog) {
        ChooseType(dialog, vtDWord);
        auto& address = Named<TEdit>(dialog, "AddrEdit");
        address.SetFocus();
        address.SetText(Format("%x", Facts.Value));
        CHECK(!Named<TButton>(dialog, "OKBtn").GetEnabled());
        PressKey(VK_RETURN);
        CHECK(address.GetText() == Format("%08X", Facts.Value));
        CHECK(ValueOf(dialog).GetText() == Format("%08X", Child::kValue));
        Submit(dialog, vtDWord, "64636261");
    });
    CHECK(Child.Read(Facts.Value, 4) == "abcd");
    CHECK(Child.Read(Facts.Marker, Child::kMarker.size()) == Child::kMarker);
}

TEST_CASE_FIXTURE(TViewerFixture, "memory edit: a floating-point number that was only looked at is not rounded")
{
    GoTo(Facts.Value);
    Write(vtFloat, "1e-20");
    const AnsiString tiny = Child.Read(Facts.Value, sizeof(float));
    InDialog(VK_RETURN, [](TForm& dialog) {
        CHECK(ValueOf(dialog).GetText() == "0.000000");
        Named<TButton>(dialog, "OKBtn").Click();
    });
    CHECK(Child.Read(Facts.Value, sizeof(float)) == tiny);

    Write(vtFloat, "0");
    CHECK(Child.Read(Facts.Value, sizeof(float)) == AnsiString(sizeof(float), '\0'));
}

TEST_CASE_FIXTURE(TViewerFixture, "memory search: again, ignoring case, and the empty pattern")
{
    // However slow the machine, these searches end within the delay.
    ProgressDlg->Delay = INFINITE;
    const BYTE* const block = Child.Allocate(kPageSize, "...Иголка.......");
    GoTo(block);
    PressKey(VK_F7, {ssShift});
    CHECK(Position() == AddressOf(block));

    InDialog(VK_F7, [&](TForm& dialog) {
        Submit(dialog, vtByte, " ");
        CHECK(TakeMessage() == kBadValue);
        Named<TCheckBox>(dialog, "IgnoreCase").SetChecked(true);
        ChooseType(dialog, vtAnsiString);
        ValueOf(dialog).SetText("иГОЛКА");
        PressKey(VK_RETURN);
    });
    CHECK(Position() == AddressOf(block + 3));
    PressKey(VK_F7, {ssShift});
    CHECK(Position() == AddressOf(block + 19));
    CHECK(!ProgressDlg->HandleAllocated());
}

TEST_CASE_FIXTURE(TViewerFixture, "memory search: one that ends as the progress dialog opens closes it")
{
    ProgressDlg->Delay = 0;
    GoTo(Facts.Pages);
    Find(Child::kMarker);

    // The dialog is kept from its message loop until the search has ended.
    int opened = 0;
    const TNotifyEvent onShow = ProgressDlg->OnShow;
    ProgressDlg->OnShow = [&](TObject* sender) {
        opened += WaitForSingleObject(ProgressDlg->hClosedEvent.get(), kGuiDeadline) == WAIT_OBJECT_0 ? 1 : 0;
        onShow(sender);
    };
    const TWhen stuck{[start = GetTickCount()] { return GetTickCount() - start > 3 * kGuiDeadline; },
                      [] { ProgressDlg->Close(); }};
    // With nothing to find after the marker, this one lasts long enough for the dialog.
    PressKey(VK_F7, {ssShift});
    CHECK(opened == 1);
    CHECK(!stuck.HasRun());
    CHECK(TakeMessage() == kNotFound);
}

TEST_CASE_FIXTURE(TViewerFixture, "memory search: a long one shows its progress and can be cancelled")
{
    constexpr size_t kSize = 512 * 1024 * 1024;
    BYTE* const block = Child.Allocate(kSize);
    GoTo(block + kSize - 8);
    Write(vtAnsiString, "far away");
    Find("far away");
    REQUIRE(CanSearchAgain());

    GoTo(block);
    ProgressDlg->Delay = 0;
    const TWhen cancel{[] { return Named<TLabel>(*ProgressDlg, "Label3").GetCaption().ends_with("% завершено"); },
                       [] { PressKey(VK_ESCAPE); }};
    Named<TLabel>(*ProgressDlg, "Label3").SetCaption("");
    PressKey(VK_F7, {ssShift});
    CHECK(TakeMessage() == kNotFound);
    CHECK(Position() == AddressOf(block));
    CHECK(!CanSearchAgain());
}

TEST_CASE("memory search: the percentage, also above the usual limit of addresses")
{
    const auto percent = [](DWORD start, DWORD reached) {
        return TProgressDlg::PercentOf(reinterpret_cast<BYTE*>(start), reinterpret_cast<BYTE*>(reached));
    };
    CHECK(percent(0x40000000, 0x60000000) == 50);
    CHECK(percent(0x7FFFF000, 0xB0000000) == 100);
    CHECK(percent(0x80000000, 0xA0000000) == 25);
}

TEST_CASE_FIXTURE(TViewerFixture, "memory viewer: it outlives its process, and frees itself when closed")
{
    const TMyProcess process = ReadProcess(Child.Pid());
    Child.End();

    GoTo(Facts.Marker);
    CHECK(Cell() == "??");
    Write(vtByte, "1");
    CHECK(TakeMessage().starts_with("Невозможно изменить содержимое памяти"));
    Find(Child::kMarker);
    CHECK(TakeMessage() == kNotFound);
    Named<TToolButton>(*Viewer, "ToolButton2").Click();
    CHECK(Named<TListView>(*Viewer, "RegsList").GetCount() == 0);
    PressKey(VK_END, {ssCtrl});

    CHECK(TViewMemForm::Open(Application(), process) == nullptr);
    CHECK(TakeMessage() == "Невозможно открыть процесс для чтения памяти");

    Viewer->Close();
    CHECK(PumpUntil([&] { return !Viewer; }));
}
