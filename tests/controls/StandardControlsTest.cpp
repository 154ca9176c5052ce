#include "tests/support/GuiFixture.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/CheckListBox.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/PageControl.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/controls/UpDown.h"

namespace {

TDescribedForm& FormWith(std::string_view controls)
{
    return TGuiFixture::MakeForm(Format("F: TDescribedForm { Bounds = 0, 0, 400, 300 %s }", controls));
}

} // namespace

TEST_CASE_FIXTURE(TGuiFixture, "Enter and Esc find their buttons, also from a memo")
{
    auto& form = FormWith(R"(Memo: TMemo {}  Other: TButton { Caption = "&Изм." }
        TButton { Default = true; ModalResult = mrOk }  TButton { Cancel = true; ModalResult = mrCancel })");
    auto& memo = form.Find<TMemo>("Memo");
    int otherClicks = 0;
    form.Find<TButton>("Other").OnClick = [&](TObject*) { ++otherClicks; };
    {
        const TWhen user = WhenModal([&](TForm&) {
            PressKey(VK_RETURN);
            PressKey(VK_TAB);
            PressKey(VK_RETURN);
            PressAccelerator("и");
            memo.SetFocus();
            PressKey(VK_ESCAPE);
        });
        CHECK(form.ShowModal() == mrCancel);
    }
    CHECK(memo.GetText() == "\r\n");
    CHECK(otherClicks == 2);

    memo.WantReturns = false;
    const TWhen user = WhenModal([](TForm&) { PressKey(VK_RETURN); });
    CHECK(form.ShowModal() == mrOk);
}

TEST_CASE_FIXTURE(TGuiFixture, "What the user has entered and chosen survives new windows")
{
    auto& form = FormWith(R"(Edit: TEdit { MaxLength = 3 }  Check: TCheckBox { Top = 30 }
        Combo: TComboBox { Top = 60; ItemIndex = 1; Items = ["Байт", "Слово", "Строка"] }
        Radio: TRadioGroup { Bounds = 0, 90, 200, 50; Columns = 2; ItemIndex = 1; Items = ["DOS", "Windows"] }
        Checks: TCheckListBox { Top = 150; Items = ["один", "два"] })");
    auto& combo = form.Find<TComboBox>("Combo");
    auto& checks = form.Find<TCheckListBox>("Checks");
    int events = 0;
    const TNotifyEvent count = [&](TObject*) { ++events; };
    combo.OnChange = checks.OnClickCheck = form.Find<TRadioGroup>("Radio").OnClick = count;
    combo.GetItems().PutObjectAt(2, &form);
    ShowActive(form);

    TypeText("Трава");
    PressKey(VK_TAB);
    ClickOn(form.Find<TCheckBox>("Check"));
    for (int control = 0; control < 2; ++control) {
        PressKey(VK_TAB);
        PressKey(VK_DOWN);
    }
    ClickAt(checks, checks.ItemRect(1).TopLeft() + TPoint{5, 5});
    checks.Send(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("ноль"));
    form.RecreateWnd();

    CHECK(events == 3);
    CHECK(form.Find<TEdit>("Edit").GetText() == "Тра");
    CHECK(form.Find<TCheckBox>("Check").Send(BM_GETCHECK) == BST_CHECKED);
    CHECK(combo.GetText() == "Строка");
    CHECK(combo.GetItems().GetObjectAt(2) == &form);
    combo.SetWidth(200);
    RECT window{};
    GetWindowRect(combo.WindowHandle(), &window);
    CHECK(window.bottom - window.top == combo.GetHeight());
    CHECK(combo.GetHeight() < 30);
    CHECK(form.Find<TRadioGroup>("Radio").GetItemIndex() == 0);
    CHECK(checks.GetItems().GetText() == "ноль\r\nодин\r\nдва\r\n");
    CHECK_FALSE(checks.GetChecked(1));
    CHECK(checks.GetChecked(2));
}

TEST_CASE_FIXTURE(TGuiFixture, "An up-down leaves its edit alone until it steps, and never steps away from its range")
{
    auto& form = FormWith(R"(Edit: TEdit { Text = "1234567" }  TUpDown { Left = 130; Associate = Edit; Max = 32767 })");
    auto& edit = form.Find<TEdit>("Edit");
    ShowActive(form);
    CHECK(edit.GetText() == "1234567");
    PressKey(VK_UP);
    PressKey(VK_DOWN);
    CHECK(edit.GetText() == "1234566");
    edit.Clear();
    PressKey(VK_DOWN);
    CHECK(edit.GetText() == "0");
}

TEST_CASE_FIXTURE(TGuiFixture, "A label that fits its text keeps the edge that it is justified to")
{
    auto& form = FormWith(R"(Value: TLabel { Bounds = 100, 0, 50, 13; Caption = "0"; Alignment = taRightJustify }
        Story: TLabel { Bounds = 0, 20, 60, 13; Caption = "Текст в несколько коротких строк"; WordWrap = true })");
    auto& value = form.Find<TLabel>("Value");
    value.SetCaption("1234567890123456");
    CHECK(value.GetBoundsRect().Right == 150);
    CHECK(value.GetWidth() >= MeasureText(value.GetFont(), value.GetCaption()).Width);
    CHECK(form.Find<TLabel>("Story").GetWidth() == 60);
    CHECK(form.Find<TLabel>("Story").GetHeight() > 2 * value.GetHeight());
}

TEST_CASE_FIXTURE(TGuiFixture, "Turning a page shows its sheet, and takes the focus from the one that goes")
{
    auto& form = FormWith(R"(ActiveControl = Edit  Pages: TPageControl { Align = alClient; ActivePage = Second
        First: TTabSheet { Caption = "Один" }  Second: TTabSheet { Caption = "Два"  Edit: TEdit {} } })");
    auto& pages = form.Find<TPageControl>("Pages");
    auto& first = form.Find<TTabSheet>("First");
    auto& second = form.Find<TTabSheet>("Second");
    int shown = 0;
    first.OnShow = [&](TObject*) { ++shown; };
    ShowActive(form);
    CHECK(pages.Send(TCM_GETCURSEL) == 1);

    PressKey(VK_TAB, {ssCtrl});
    CHECK(shown == 1);
    CHECK(IsWindowVisible(first.GetHandle()));
    CHECK_FALSE(IsWindowVisible(second.GetHandle()));
    CHECK(pages.Focused());
    PressKey(VK_RIGHT);
    CHECK(pages.GetActivePage() == &second);
    second.Free();
    CHECK(pages.GetActivePage() == &first);
}

TEST_CASE_FIXTURE(TGuiFixture, "Tool buttons click, toggle and hint; status bars show their texts")
{
    auto& form = FormWith(R"(Bar: TToolBar { Off: TToolButton { Enabled = false }
            TToolButton { Style = tbsSeparator }  OnTop: TToolButton { Style = tbsCheck; Hint = "Поверх" } }
        Status: TStatusBar { Panels = [{ Width = 100 }, {}] })");
    auto& bar = form.Find<TToolBar>("Bar");
    auto& off = form.Find<TToolButton>("Off");
    auto& onTop = form.Find<TToolButton>("OnTop");
    std::vector<bool> downs;
    off.OnClick = onTop.OnClick = [&](TObject*) { downs.push_back(onTop.GetDown()); };
    ShowActive(form);

    const auto middleOf = [&](const TToolButton& button) { return CenteredOn({}, bar.ButtonRect(button)).TopLeft(); };
    for (const TToolButton* button : {&off, &onTop, &onTop})
        ClickAt(bar, middleOf(*button));
    CHECK(downs == std::vector{true, false});
    CHECK(bar.HintAt(middleOf(onTop)).Text == "Поверх");

    auto& status = form.Find<TStatusBar>("Status");
    status.GetPanels()[1].SetText("Память");
    status.RecreateWnd();
    char text[32] = {};
    status.Tell(SB_GETTEXTA, 1, &text[0]);
    CHECK(AnsiString{text} == "Память");
}
