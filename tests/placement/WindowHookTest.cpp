#include "placement/WindowHook.h"

#include "tests/support/GuiFixture.h"
#include "toolkit/core/ComponentStream.h"

namespace {

constexpr UINT kProbe = WM_APP + 1;

// Each party that sees the probe adds its letter to the log: the control 'C', a hook its own before and the small one
// after.
struct THookedForm : TGuiFixture
{
    THookedForm()
    {
        Control->SetParent(&Form);
        Control->WindowProc = [this](TMessage& message) {
            Log += message.Msg == kProbe ? "C" : "";
            Control->WndProc(message);
        };
    }

    TWindowHook* AddHook(char letter, const std::function<void(bool&)>& before = {})
    {
        auto* hook = Form.CreateOwned<TWindowHook>();
        hook->BeforeMessage = [=, this](TObject*, TMessage& message, bool& handled) {
            Log.append(message.Msg == kProbe ? 1 : 0, letter);
            if (message.Msg == kProbe && before)
                before(handled);
        };
        hook->AfterMessage = [=, this](TObject*, TMessage& message, bool&) {
            Log.append(message.Msg == kProbe ? 1 : 0, LoCase(letter));
        };
        hook->SetWinControl(Control);
        return hook;
    }

    AnsiString Probe()
    {
        Control->Send(kProbe);
        return std::exchange(Log, {});
    }

    LONG_PTR Procedure() const { return GetWindowLongPtrA(Control->GetHandle(), GWLP_WNDPROC); }

    AnsiString Log;
    TForm& Form = MakeForm("Form: TDescribedForm {}");
    TWinControl* Control = Form.CreateOwned<TWinControl>();
};

WNDPROC coveredProcedure = nullptr;

LRESULT CALLBACK CoveringProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(coveredProcedure, window, msg, wParam, lParam);
}

} // namespace

TEST_CASE_FIXTURE(THookedForm, "the later hook is asked first and may keep the message; the last one out unhooks")
{
    const LONG_PTR unhooked = Procedure();
    bool keep = false;
    TWindowHook* first = AddHook('A');
    TWindowHook* second = AddHook('B', [&](bool& handled) { handled = keep; });
    CHECK(Probe() == "BACba");
    keep = true;
    CHECK(Probe() == "B");
    second->SetActive(false);
    CHECK(Probe() == "ACa");
    first->Free();
    CHECK(Procedure() == unhooked);
}

TEST_CASE_FIXTURE(THookedForm, "a procedure installed over the hook's stays, and the control goes on getting messages")
{
    TWindowHook* hook = AddHook('A');
    coveredProcedure = ReplaceWindowProc(Control->GetHandle(), CoveringProcedure);
    hook->SetActive(false);
    Pump();
    CHECK(Procedure() == reinterpret_cast<LONG_PTR>(CoveringProcedure));
    CHECK(Probe() == "C");
    hook->SetActive(true);
    CHECK(Probe() == "ACa");
}

TEST_CASE_FIXTURE(THookedForm, "a window that is made anew is hooked again")
{
    AddHook('A');
    Control->RecreateWnd();
    Pump();
    CHECK(Probe() == "ACa");
}

TEST_CASE_FIXTURE(THookedForm, "a handler may destroy hooks or the control, or throw")
{
    TWindowHook* first = AddHook('A');
    SUBCASE("the hooks")
    {
        TWindowHook* second = AddHook('B', [&](bool&) {
            first->Free();
            second->Free();
            Pump();
        });
        CHECK(Probe() == "BC");
    }
    SUBCASE("the control")
    {
        AddHook('B', [&](bool&) {
            Control->Free();
            Pump();
        });
        CHECK(Probe() == "B");
        CHECK(first->GetWinControl() == nullptr);
    }
    SUBCASE("an exception")
    {
        AddHook('B', [](bool&) { throw std::runtime_error{"failed"}; });
        CHECK(Probe() == "BACba");
        CHECK(std::exchange(Exceptions, {}).size() == 1);
    }
}

TEST_CASE_FIXTURE(THookedForm, "a streamed hook on its own form watches the form of its reader")
{
    TWindowHook* hook = AddHook('A');
    hook->SetWinControl(&Form);
    TMemoryStream stream;
    WriteComponentStream(stream, *hook);
    stream.SetPosition(0);

    TForm& other = MakeForm("Other: TDescribedForm {}");
    auto* copy = other.CreateOwned<TWindowHook>();
    ReadComponentStream(stream, *copy);
    CHECK(copy->GetWinControl() == &other);
}
