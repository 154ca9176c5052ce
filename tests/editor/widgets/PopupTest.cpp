#include "editor/widgets/Popup.h"

#include "tests/support/GuiFixture.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/Screen.h"

using namespace Rizopopup;

namespace {

struct TPopupFixture : TGuiFixture
{
    TPopupFixture()
    {
        List.GetItems().SetText("one\ntwo");
        List.OnDblClick = [this](TObject*) { ++OwnDoubleClicks; };
        ShowActive(Form);
    }

    void Open(bool sizeable = false)
    {
        PopupControl(List, Form, 30, 40, sizeable, [this](TObject*) { ++Accepted; });
        REQUIRE(PumpUntil([&] { return List.Focused(); }));
    }

    static TForm* FindPopup()
    {
        const auto& forms = Screen().GetForms();
        const auto found = std::ranges::find_if(forms, [](TForm* form) { return dynamic_cast<TRizoPopup*>(form); });
        return found != forms.end() ? *found : nullptr;
    }

    void CheckListIsBack() const
    {
        REQUIRE(PumpUntil([] { return FindPopup() == nullptr; }));
        CHECK(List.GetParent() == &Home);
        CHECK(List.GetBoundsRect() == TRect::FromBounds(5, 6, 200, 60));
        CHECK(List.GetAlign() == alNone);
        CHECK_FALSE(List.GetVisible());
    }

    TDescribedForm& Form = MakeForm(R"(Form: TDescribedForm { Bounds = 20, 20, 400, 300
        Home: TPanel { Bounds = 0, 0, 200, 200
            List: TListBox { Bounds = 5, 6, 200, 60; Visible = false } } })");
    TWinControl& Home = Form.Find<TWinControl>("Home");
    TListBox& List = Form.Find<TListBox>("List");
    int Accepted = 0;
    int OwnDoubleClicks = 0;
};

} // namespace

TEST_CASE_FIXTURE(TPopupFixture, "however a popup closes, the control and the focus go back")
{
    const struct
    {
        const char* Name;
        std::function<void()> Close;
        int Accepted;
    } cases[] = {
        {"Enter", [] { PressKey(VK_RETURN); }, 1},
        {"Esc", [] { PressKey(VK_ESCAPE); }, 0},
        {"double click",
         [&] {
             DoubleClickAt(List, {10, 5});
         },
         1},
        {"call", [] { ClosePopupWindow(true); }, 1},
        {"form activated", [&] { SetActiveWindow(Form.GetHandle()); }, 0},
    };
    bool sizeable = false;
    for (const auto& test : cases) {
        INFO(AnsiString{test.Name});
        Accepted = 0;
        Open(sizeable = !sizeable);
        CHECK(FindPopup()->GetBoundsRect().TopLeft() == Form.ClientToScreen({30, 40}));
        CHECK(List.GetBoundsRect() == TRect{0, 0, 200, 60});
        test.Close();
        CheckListIsBack();
        CHECK(Accepted == test.Accepted);
        CHECK(Home.Focused());
    }
    List.OnDblClick(&List);
    CHECK(OwnDoubleClicks == 1);
}

TEST_CASE_FIXTURE(TPopupFixture, "the form looks active under its popup, until another window takes over")
{
    std::vector<WPARAM> captions;
    TForm& other = MakeForm("Other: TDescribedForm { Bounds = 500, 20, 200, 200 }");
    Form.WindowProc = [&](TMessage& message) {
        if (message.Msg == WM_NCACTIVATE)
            captions.push_back(message.WParam);
        Form.WndProc(message);
    };
    Open();
    PopupControl(Home, Form, 0, 0, false, nullptr);
    CHECK(Home.GetParent() == &Form);
    CHECK(captions.empty());

    ShowActive(other);
    CheckListIsBack();
    CHECK(other.IsActive());
    CHECK(captions == std::vector<WPARAM>{FALSE});
    Form.Free();
}

TEST_CASE_FIXTURE(TPopupFixture, "a popup leaves the screen with its form and comes back with it")
{
    Open();
    const HWND popup = FindPopup()->WindowHandle();
    Form.SetWindowState(wsMinimized);
    CHECK(PumpUntil([&] { return !IsWindowVisible(popup); }));
    Form.Show();
    REQUIRE(PumpUntil([&] { return IsWindowVisible(popup) && List.Focused(); }));

    Application().Minimize();
    CHECK(PumpUntil([&] { return !IsWindowVisible(popup); }));
    ShowWindow(Application().GetHandle(), SW_RESTORE);
    REQUIRE(PumpUntil([&] { return IsWindowVisible(popup) && List.Focused(); }));
    PressKey(VK_RETURN);
    CHECK(Accepted == 1);
}

TEST_CASE_FIXTURE(TPopupFixture, "handlers may close the popup, open the next one, or destroy what it holds")
{
    SUBCASE("closed from a key handler of its control")
    {
        List.OnKeyDown = [](TObject*, WORD&, TShiftState) { ClosePopupWindow(false); };
        Open();
        PressKey(VK_DOWN);
        CheckListIsBack();
    }
    SUBCASE("opened again on acceptance")
    {
        PopupControl(List, Form, 0, 0, false, [&](TObject*) { Open(); });
        PressKey(VK_RETURN);
        REQUIRE(List.Focused());
        PressKey(VK_RETURN);
        CheckListIsBack();
        CHECK(Accepted == 1);
    }
    SUBCASE("the form is destroyed on acceptance")
    {
        PopupControl(List, Form, 0, 0, false, [&](TObject*) { Form.Free(); });
        PressKey(VK_RETURN);
    }
    for (const char* victim : {"List", "Home", "Form"}) {
        SUBCASE(victim)
        {
            Open();
            (Form.FindComponent(victim) != nullptr ? Form.FindComponent(victim) : &Form)->Free();
            ClosePopupWindow(true);
            CHECK(Accepted == 0);
        }
    }
    CHECK(PumpUntil([] { return FindPopup() == nullptr; }));
}
