#include "tests/support/GuiFixture.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Hints.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/PaintBox.h"
#include "toolkit/controls/Panel.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/core/Exception.h"

namespace {

constexpr std::string_view kNested = R"(F: TDescribedForm {
    ClientWidth = 300; ClientHeight = 200; ShowHint = true
    Bar: TPanel { Align = alTop; Height = 30 }
    Body: TPanel {
        Align = alClient
        Field: TEdit { Bounds = 10, 10, 280, 21; Anchors = [akLeft, akTop, akRight]; Text = "текст" }
        Corner: TPaintBox { Bounds = 250, 120, 40, 40; Anchors = [akRight, akBottom]; Hint = "Угол" }
    }
})";

struct TNestedFixture : TGuiFixture
{
    TDescribedForm& Form = MakeForm(kNested);
    TPanel& Bar = Form.Find<TPanel>("Bar");
    TPanel& Body = Form.Find<TPanel>("Body");
    TEdit& Field = Form.Find<TEdit>("Field");
    TPaintBox& Corner = Form.Find<TPaintBox>("Corner");
};

THintWindow* ShownHint()
{
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (auto* hint = dynamic_cast<THintWindow*>(TWinControl::FromHandle(window)); hint && IsWindowVisible(window))
            return hint;
    }
    return nullptr;
}

} // namespace

TEST_CASE_FIXTURE(TNestedFixture, "the layout is the same with and without windows, and survives being squeezed")
{
    CHECK_FALSE(Form.HandleAllocated());
    const auto checkDesigned = [&] {
        CHECK(Body.GetBoundsRect() == TRect{0, 30, 300, 200});
        CHECK(Field.GetWidth() == 280);
        CHECK(Corner.GetBoundsRect() == TRect{250, 120, 290, 160});
    };
    checkDesigned();
    ShowActive(Form);
    checkDesigned();

    const TRect designed = Form.GetBoundsRect();
    SetWindowPos(Form.GetHandle(), nullptr, 0, 0, designed.Width() + 50, designed.Height() + 20, SWP_NOMOVE);
    CHECK(Field.GetClientWidth() > 320);
    CHECK(Corner.GetBoundsRect() == TRect{300, 140, 340, 180});
    Form.SetBounds(0, 0, 1, 1);
    Form.SetBoundsRect(designed);
    checkDesigned();

    Bar.Hide();
    CHECK(Body.GetTop() == 0);
    Bar.SetVisible(true);
    Bar.SetHeight(40);
    CHECK(Body.GetTop() == 40);

    Form.GetConstraints().SetLimits({.MinWidth = 400});
    SetWindowPos(Form.GetHandle(), nullptr, 0, 0, 200, 200, SWP_NOMOVE);
    CHECK(Form.GetWidth() == 400);
}

TEST_CASE_FIXTURE(TNestedFixture, "text and focus outlive the windows, and the form is announced once")
{
    int shows = 0;
    Form.OnShow = [&](TObject*) { ++shows; };
    ShowActive(Form);
    TypeText("Ёж");
    const HWND former = Field.WindowHandle();

    Form.SetBorderStyle(bsDialog);
    REQUIRE(PumpUntil([&] { return Field.Focused(); }));
    CHECK_FALSE(IsWindow(former));
    CHECK(Field.GetText() == "Ёж");
    CHECK(shows == 1);

    Field.SetParent(&Bar);
    CHECK(GetParent(Field.WindowHandle()) == Bar.WindowHandle());
    CHECK(IsWindowVisible(Field.WindowHandle()));
    CHECK(Field.GetText() == "Ёж");
    CHECK_THROWS_AS(Bar.SetParent(&Field), Exception);
}

TEST_CASE_FIXTURE(TNestedFixture, "a border follows the parent's Ctl3D until the control has its own")
{
    ShowActive(Form);
    const int sunkenWidth = Field.GetClientWidth();
    Body.SetCtl3D(false);
    CHECK(Field.GetClientWidth() > sunkenWidth);
    Field.SetCtl3D(true);
    CHECK(Field.GetClientWidth() == sunkenWidth);
    Field.SetParentCtl3D(true);
    CHECK(Field.GetClientWidth() > sunkenWidth);
}

TEST_CASE_FIXTURE(TNestedFixture, "a control's input method mode lasts while it has the focus")
{
    const auto hasContext = [&] {
        const HIMC context = ImmGetContext(Field.WindowHandle());
        ImmReleaseContext(Field.WindowHandle(), context);
        return context != nullptr;
    };
    const HKL layout = GetKeyboardLayout(0);
    Field.ImeMode = imDisabled;
    Field.ImeName = "not installed";
    ShowActive(Form);
    CHECK_FALSE(hasContext());
    CHECK(GetKeyboardLayout(0) == layout);
    Body.SetFocus();
    CHECK(hasContext());
}

TEST_CASE_FIXTURE(TNestedFixture, "a control without a window paints within its bounds and gets the mouse")
{
    Form.SetColor(clBlue);
    Body.SetParentColor(true);
    Corner.OnPaint = [&](TObject*) { Corner.GetCanvas().FillRect({-9, -9, 99, 99}, clRed); };
    ShowActive(Form);
    CHECK(PixelAt(Corner, {0, 0}) == ColorToRGB(clRed));
    CHECK(PixelAt(Corner, {-1, 0}) == ColorToRGB(clBlue));
    Corner.GetCanvas().FillRect({-9, -9, 5, 5}, clLime);
    CHECK(PixelAt(Corner, {4, 4}) == ColorToRGB(clLime));
    CHECK(PixelAt(Corner, {0, -1}) == ColorToRGB(clBlue));

    AnsiString log;
    Corner.OnClick = [&](TObject*) { log += "click "; };
    Corner.OnDblClick = [&](TObject*) { log += "double "; };
    Corner.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { log += Format("up(%d,%d) ", x, y); };
    DoubleClickAt(Corner, {1, 2});
    SendMouse(Corner, WM_LBUTTONDOWN, {1, 2}, {ssLeft});
    CHECK(Corner.GetMouseCapture());
    SendMouse(Corner, WM_LBUTTONUP, {-50, 2});
    CHECK(log == "click up(1,2) double up(1,2) up(-50,2) ");
    CHECK(GetCapture() == nullptr);

    Corner.Hide();
    CHECK(PixelAt(Corner, {0, 0}) == ColorToRGB(clBlue));
}

TEST_CASE_FIXTURE(TNestedFixture, "a handler may destroy its control, its parent or its form")
{
    ShowActive(Form);
    const TWatched form{&Form};
    bool touched = false;
    Corner.OnClick = [&](TObject*) { Corner.Free(); };
    Corner.OnMouseUp = [&](auto...) { touched = true; };
    PostMessageA(Body.GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({260, 130}));
    SendMouse(Body, WM_LBUTTONUP, {260, 130});
    CHECK(Body.GetControls().size() == 1);
    CHECK_FALSE(touched);

    SUBCASE("its parent")
    {
        Field.OnKeyDown = [&](auto&&...) { Body.Free(); };
        PressKey(VK_F5);
        CHECK(Field.GetParent() == nullptr);
        CHECK(GetFocus() == Form.WindowHandle());
    }
    SUBCASE("its form")
    {
        Field.OnKeyDown = [&](auto&&...) { Form.Free(); };
        PressKey(VK_F5);
        CHECK_FALSE(form);
    }
}

TEST_CASE_FIXTURE(TNestedFixture, "a replaced window procedure sees messages first, and its exceptions are handed on")
{
    Field.WindowProc = [this, inherited = Field.WindowProc](TMessage& message) {
        if (message.Msg == WM_APP)
            throw Exception{"Сбой"};
        if (message.Msg != WM_CHAR || message.WParam != '-')
            inherited(message);
    };
    ShowActive(Form);
    Field.RecreateWnd();
    Field.Clear();
    Field.Send(WM_APP);
    TypeText("a-b");
    CHECK(Field.GetText() == "ab");
    CHECK(std::exchange(Exceptions, {}) == std::vector<AnsiString>{"Сбой"});
}

TEST_CASE_FIXTURE(TNestedFixture, "a dragged control is dropped only where it is accepted, and Esc calls it off")
{
    ShowActive(Form);
    AnsiString log;
    Bar.OnMouseDown = [&](auto...) { Bar.BeginDrag(false); };
    Bar.OnClick = [&](TObject*) { log += "click "; };
    Bar.OnEndDrag = [&](TObject*, TControl* target, int, int) { log += target != nullptr ? "taken " : "refused "; };
    Corner.OnDragOver = [](TObject*, TControl*, int x, int, TDragState, bool& accept) { accept = x < 20; };
    Corner.OnDragDrop = [&](TObject*, TControl*, int x, int y) { log += Format("drop(%d,%d) ", x, y); };
    const auto dragTo = [&](TPoint point, bool escape) {
        const TPoint fromBar = Bar.ScreenToClient(Corner.ClientToScreen(point));
        SendMouse(Bar, WM_LBUTTONDOWN, {5, 5}, {ssLeft});
        if (escape)
            PressKey(VK_ESCAPE);
        PostMessageA(Bar.GetHandle(), WM_MOUSEMOVE, MK_LBUTTON, PointToLParam(fromBar));
        SendMouse(Bar, WM_LBUTTONUP, fromBar);
    };
    dragTo({3, 4}, false);
    dragTo({30, 4}, false);
    dragTo({3, 4}, true);
    CHECK(log == "drop(3,4) taken refused refused ");
    CHECK(GetCapture() == nullptr);
}

TEST_CASE_FIXTURE(TNestedFixture, "a hint comes under a resting mouse, leaves the focus alone and goes by itself")
{
    ShowActive(Form);
    const TPoint mouse = Screen().GetMousePosition();
    const TPoint target = Corner.ClientToScreen({9, 9});
    SetCursorPos(target.X, target.Y);
    SendMouse(Corner, WM_MOUSEMOVE, {9, 9});
    AnsiString text;
    const TWhen shown{[] { return ShownHint() != nullptr; }, [&] { text = ShownHint()->GetCaption(); }};
    CHECK(PumpUntil([&] { return shown.HasRun(); }));
    CHECK(text == "Угол");
    CHECK(Field.Focused());
    CHECK(PumpUntil([] { return ShownHint() == nullptr; }));
    SetCursorPos(mouse.X, mouse.Y);
}
