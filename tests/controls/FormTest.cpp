#include "tests/support/GuiFixture.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/core/Exception.h"

namespace {

constexpr std::string_view kDialog = R"(F: TDescribedForm {
    Bounds = 100, 100, 300, 200; ActiveControl = Second
    Second: TEdit { Bounds = 8, 40, 99, 21; TabOrder = 1; Text = "два" }
    First: TEdit { Bounds = 8, 8, 99, 21; TabOrder = 0 }
    TEdit { Visible = false }
    TPanel {
        Bounds = 0, 80, 280, 40
        TButton { Left = 190; Enabled = false; Caption = "&Нельзя"; ModalResult = mrNo }
        Ok: TButton { Left = 8; Default = true; ModalResult = mrOk }
        Cancel: TButton { Left = 99; Cancel = true; ModalResult = mrCancel }
    }
})";

class TCountingForm : public TDescribedForm
{
public:
    explicit TCountingForm(TComponent* owner) : TDescribedForm{owner, kDialog} {}

    void UpdateActions() override { ++Updates; }

    int Updates = 0;
};

struct TTwoFormsFixture : TGuiFixture
{
    TTwoFormsFixture()
    {
        Application().CreateForm(Main);
        ShowActive(*Main);
    }

    TCountingForm* Main = nullptr;
    TDescribedForm& Dialog = MakeForm(kDialog);
};

AnsiString FocusedName()
{
    const TWinControl* control = TWinControl::Containing(GetFocus());
    return control != nullptr ? control->GetName() : "";
}

} // namespace

TEST_CASE_FIXTURE(TTwoFormsFixture, "Tab and arrows move the focus over what can take it")
{
    AnsiString path = FocusedName();
    const auto press = [&](WORD key, TShiftState shift = {}) {
        PressKey(key, shift);
        path += " " + FocusedName();
    };
    press(VK_LEFT);
    press(VK_TAB);
    press(VK_RIGHT);
    press(VK_TAB);
    press(VK_TAB, {ssShift});
    press(VK_TAB);
    press(VK_TAB);
    CHECK(path == "Second Second Ok Cancel First Cancel First Second");

    Main->Find<TEdit>("Second").SetEnabled(false);
    CHECK(FocusedName() == "Ok");
}

TEST_CASE_FIXTURE(TTwoFormsFixture, "a modal run ends by Enter, Esc or closing, and gives the focus back")
{
    Main->Find<TEdit>("First").SetFocus();
    const auto run = [&](const std::function<void()>& end) {
        const TWhen opened = WhenModal([&](TForm&) {
            CHECK_FALSE(IsWindowEnabled(Main->WindowHandle()));
            CHECK(PumpUntil([&] { return Dialog.IsActive(); }));
            end();
        });
        const TModalResult result = Dialog.ShowModal();
        CHECK_FALSE(IsWindowVisible(Dialog.WindowHandle()));
        CHECK(PumpUntil([&] { return Main->Find<TEdit>("First").Focused(); }));
        return result;
    };
    CHECK(run([] { PressKey(VK_RETURN); }) == mrOk);
    CHECK(run([] { PressKey(VK_ESCAPE); }) == mrCancel);
    CHECK(run([&] { Dialog.Send(WM_CLOSE); }) == mrCancel);
    CHECK(run([&] {
              Dialog.Find<TButton>("Cancel").SetFocus();
              PressKey(VK_RETURN);
          }) == mrCancel);

    int asked = 0;
    Dialog.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    const TWhen refused{[&] { return asked == 1; }, [&] { Dialog.SetModalResult(mrYes); }};
    CHECK(run([&] { Dialog.Close(); }) == mrYes);
}

TEST_CASE_FIXTURE(TTwoFormsFixture, "a dialog comes in front of a window that stays on top, centred on it")
{
    SetWindowPos(Main->GetHandle(), HWND_TOPMOST, 400, 300, 500, 400, 0);
    Dialog.Position = poOwnerFormCenter;
    const auto isTopmost = [](TForm& form) {
        return (GetWindowLongA(form.GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    };
    const TWhen opened = WhenModal([&](TForm&) {
        CHECK(isTopmost(Dialog));
        CHECK(Dialog.GetBoundsRect() == TRect{500, 400, 800, 600});
        CHECK_THROWS_AS(Dialog.ShowModal(), Exception);
        Dialog.Close();
    });
    Dialog.ShowModal();
    CHECK_FALSE(isTopmost(Dialog));
    CHECK(isTopmost(*Main));
}

TEST_CASE_FIXTURE(TTwoFormsFixture, "a released form outlives the handler that is still running on it")
{
    const TWatched dialog{&Dialog};
    AnsiString lastText;
    Dialog.OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    Dialog.OnDestroy = [&](TObject*) { lastText = Dialog.Find<TEdit>("Second").GetText(); };
    Dialog.Find<TEdit>("Second").OnKeyDown = [&](auto&&...) {
        Dialog.Close();
        Pump();
        CHECK(dialog);
    };
    ShowActive(Dialog);
    PressKey(VK_F5);
    CHECK_FALSE(dialog);
    CHECK(lastText == "два");
    CHECK(Screen().GetForms().size() == 1);
}

TEST_CASE_FIXTURE(TTwoFormsFixture,
                  "minimising the main form takes all forms away, and the application brings them back")
{
    ShowActive(Dialog);
    const HWND application = Application().GetHandle();
    Main->Send(WM_SYSCOMMAND, SC_MINIMIZE);
    Pump();
    CHECK(IsIconic(application));
    CHECK_FALSE(IsWindowVisible(Main->WindowHandle()));
    CHECK_FALSE(IsWindowVisible(Dialog.WindowHandle()));

    ShowWindow(application, SW_HIDE);
    Pump();
    ShowWindow(application, SW_SHOWNORMAL);
    CHECK(PumpUntil([] { return FocusedName() == "Second"; }));
    CHECK(IsWindowVisible(Main->WindowHandle()));
    CHECK(IsWindowVisible(Dialog.WindowHandle()));

    Main->Send(WM_SYSCOMMAND, SC_MINIMIZE);
    Dialog.Hide();
    ShowWindow(application, SW_SHOWNORMAL);
    CHECK(PumpUntil([&] { return Main->IsActive(); }));
    CHECK_FALSE(IsWindowVisible(Dialog.WindowHandle()));
}

TEST_CASE_FIXTURE(TTwoFormsFixture,
                  "the application's window and the framed forms show the program's icons, dialogs none")
{
    const TClassIcons program = Application().GetIcons();
    REQUIRE(program.Large != nullptr);
    REQUIRE(program.Small != nullptr);
    const auto iconsOf = [](HWND window) {
        return TClassIcons{reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICON)),
                           reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICONSM))};
    };
    CHECK(iconsOf(Application().GetHandle()) == program);
    CHECK(iconsOf(Main->GetHandle()) == program);
    CHECK(iconsOf(MakeForm(R"(D: TDescribedForm { BorderStyle = bsDialog })").GetHandle()) == TClassIcons{});
}

TEST_CASE_FIXTURE(TTwoFormsFixture, "a modal run ends when the form under it is destroyed")
{
    TDescribedForm& under = MakeForm(kDialog);
    ShowActive(under);
    const TWhen opened = WhenModal([&](TForm&) { under.Release(); });
    CHECK(Dialog.ShowModal() == mrCancel);
    CHECK(IsWindowEnabled(Main->WindowHandle()));
}

TEST_CASE_FIXTURE(TTwoFormsFixture, "the state that OnShow sets is the one that the form appears in")
{
    Dialog.OnShow = [&](TObject*) { Dialog.SetWindowState(wsMaximized); };
    ShowActive(Dialog);
    CHECK(IsZoomed(Dialog.WindowHandle()));
    Dialog.Send(WM_SYSCOMMAND, SC_RESTORE);
    CHECK(Dialog.GetWindowState() == wsNormal);
    CHECK(PumpUntil([&] { return Dialog.GetBoundsRect().Size() == TSize{300, 200}; }));
}

TEST_CASE_FIXTURE(TTwoFormsFixture,
                  "the loop goes on after an exception, and ends with the main form, even under a dialog")
{
    Application().OnException = nullptr;
    Application().SetTitle("Проба");
    TMessageBoxes boxes;
    boxes.WhileOpen = [] { Application().Guarded([] { throw Exception{"Сбой"}; }); };
    const TWhen fail{[&] { return Main->Updates > 1; }, [] { throw Exception{"Сбой"}; }};
    TModalResult result = mrNone;
    const TWhen open{[&] { return !boxes.Seen.empty() && IsWindowEnabled(Main->WindowHandle()); },
                     [&] { result = Dialog.ShowModal(); }};
    const TWhen close = WhenModal([&](TForm&) { Main->Close(); });
    Application().Run();
    CHECK(result == mrCancel);
    REQUIRE(boxes.Seen.size() == 1);
    CHECK(boxes.Seen[0].Caption == "Проба");
    CHECK(boxes.Seen[0].Text == "Сбой");
}

TEST_CASE_FIXTURE(TTwoFormsFixture, "a message box disables every form while it is open")
{
    ShowActive(Dialog);
    TMessageBoxes boxes{IDYES};
    boxes.WhileOpen = [&] {
        CHECK_FALSE((IsWindowEnabled(Main->WindowHandle()) || IsWindowEnabled(Dialog.WindowHandle())));
    };
    CHECK(ShowMessageBox("Завершить?", "Предупреждение", MB_YESNO) == IDYES);
    CHECK(IsWindowEnabled(Main->WindowHandle()));
    CHECK(PumpUntil([&] { return Dialog.Find<TEdit>("Second").Focused(); }));
}

TEST_CASE_FIXTURE(TTwoFormsFixture, "the input box, the message dialog and the file dialog return what the user chose")
{
    const auto answering = [](std::string_view typed, WORD key) {
        return WhenModal([=](TForm& form) {
            CHECK(PumpUntil([&] { return form.IsActive(); }));
            TypeText(typed);
            PressKey(key);
        });
    };
    const auto ask = [&](WORD key) {
        const TWhen user = answering("1F", key);
        return InputQuery("Переход", "Адрес:", "00000000");
    };
    CHECK(ask(VK_RETURN) == "1F");
    CHECK(ask(VK_ESCAPE) == std::nullopt);

    const auto confirm = [&](std::string_view typed, WORD key) {
        const TWhen user = answering(typed, key);
        return MessageDlg("Заменить?", mtWarning, {mbYes, mbNo, mbAll});
    };
    CHECK(confirm("", VK_RETURN) == mrYes);
    CHECK(confirm("в", VK_SHIFT) == mrAll);
    CHECK(confirm("", VK_ESCAPE) == mrCancel);

    TSaveDialog dialog{nullptr};
    dialog.FileName = "C:\\таблица";
    dialog.DefaultExt = "txt";
    dialog.Filter = "Тексты|*.txt|Все|*.*";
    const TWhen save{[] { return FindSystemDialog() != nullptr; },
                     [] { PostMessageA(FindSystemDialog(), WM_COMMAND, IDOK, 0); }};
    CHECK(dialog.Execute());
    CHECK(dialog.FileName == "C:\\таблица.txt");
}
