#include "placement/FormStorage.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScratchKey.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"

#include <cstdio>

namespace {

constexpr TRect kDesigned = TRect::FromBounds(100, 120, 300, 200);
constexpr TRect kMoved = TRect::FromBounds(50, 60, 420, 310);
constexpr std::string_view kMovedText = "50,60,470,370";
constexpr std::string_view kSection = "\\Software\\TravoscopeScratch\\Form";

// More lines for the description of the next form, and of its storage.
AnsiString formLines;
AnsiString storageLines;

class TStoredForm : public TForm
{
    PUBLISHED

public:
    explicit TStoredForm(TComponent* owner) : TForm{owner}
    {
        RegisterClasses<TFormStorage, TWinControl>();
        LoadForm("Stored", Format(R"(Stored: TStoredForm {
            Bounds = 100, 120, 300, 200; OnShow = FormShow; OnCloseQuery = FormCloseQuery; %s
            Storage: TFormStorage {
                UseRegistry = true; IniFileName = "Software\\TravoscopeScratch"; IniSection = "%s"
                StoredProps = ["iHide.Checked"]; %s
            }
            TPopupMenu { iHide: TMenuItem {} }
            First: TWinControl { TabStop = true }
            Second: TWinControl { TabStop = true }
        })",
                                  formLines, ReplaceStr(kSection, "\\", "\\\\"), storageLines));
    }

    TFormStorage* Storage = nullptr;
    TMenuItem* iHide = nullptr;
    TWinControl* Second = nullptr;
    TRect BoundsAtShow;
    bool AllowClose = true;

private:
    void FormShow() { BoundsAtShow = GetBoundsRect(); }
    void FormCloseQuery(TObject* /*sender*/, bool& canClose) { canClose = AllowClose; }
};

PUBLISH(TStoredForm, TForm, CHILD(Storage), CHILD(iHide), CHILD(Second), HANDLER(FormShow), HANDLER(FormCloseQuery))

// The key outlives the forms, which write to it as they go.
struct TPlacementFixture : TScratchKey, TGuiFixture
{
    TPlacementFixture() { formLines = storageLines = ""; }

    // Not the main form, which is made first if there is none.
    static TStoredForm& Make(std::string_view forForm = {}, std::string_view forStorage = {})
    {
        if (TForm* main = nullptr; Application().GetMainForm() == nullptr)
            Application().CreateForm(main);
        formLines = forForm;
        storageLines = forStorage;
        return *Application().CreateOwned<TStoredForm>();
    }

    static TStoredForm& Shown(std::string_view forForm = {}, std::string_view forStorage = {})
    {
        TStoredForm& form = Make(forForm, forStorage);
        form.Show();
        return form;
    }

    AnsiString Stored(std::string_view name) const { return Ini.ReadString(kSection, name, "missing"); }
    void Store(std::string_view name, std::string_view text) { Ini.WriteString(kSection, name, text); }

    TRegIniFile Ini{kPath};
    const AnsiString NormPosForScreen = Format("NormPos(%dx%d)", Screen().GetWidth(), Screen().GetHeight());
};

MINMAXINFO LimitsOf(TForm& form)
{
    MINMAXINFO info{.ptMinTrackSize = {1, 2}, .ptMaxTrackSize = {3000, 4000}};
    form.Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

} // namespace

TEST_CASE_FIXTURE(TPlacementFixture, "an allowed close saves, and the next form is restored before its OnShow")
{
    TStoredForm& first = Shown();
    CHECK(first.GetBoundsRect() == kDesigned);
    first.SetBoundsRect(kMoved);
    first.iHide->SetChecked(true);
    first.AllowClose = false;
    first.Close();
    CHECK(Stored("FormVersion") == "missing");

    first.AllowClose = true;
    first.Close();
    first.iHide->SetChecked(false);
    first.Free();
    CHECK(Stored("FormVersion") == "0");
    CHECK(Stored("ShowCmd") == "1");
    CHECK(Stored("NormPos") == kMovedText);
    CHECK(Stored(NormPosForScreen) == kMovedText);
    CHECK(Stored("Visible") == "0");
    CHECK(Stored("iHide_Checked") == "True");

    const TStoredForm& second = Shown("Position = poScreenCenter");
    CHECK(second.BoundsAtShow == kMoved);
    CHECK(second.GetBoundsRect() == kMoved);
    CHECK(second.iHide->GetChecked());
}

TEST_CASE_FIXTURE(TPlacementFixture, "destruction saves a form that is open, but not one that was never shown")
{
    Make().Free();
    Shown({}, "Active = false").Free();
    CHECK(Stored("FormVersion") == "missing");

    TStoredForm& form = Shown();
    form.iHide->Free();
    form.Free();
    CHECK(Stored("Visible") == "1");
    CHECK(Stored("iHide_Checked") == "missing");
}

TEST_CASE_FIXTURE(TPlacementFixture, "only a stored position that fits is used")
{
    const struct
    {
        AnsiString Name;
        const char* Text;
        TRect Expected;
        const char* ForForm = "";
        const char* ForStorage = "";
    } cases[] = {
        {"NormPos(1x1)", "1,2,303,404", kMoved},
        {NormPosForScreen, "10 ,, 20 303,404", {10, 20, 303, 404}},
        {"PixelsPerInch", "1", kDesigned},
        {"NormPos", "rubbish", kDesigned},
        {"NormPos", "10,x,2000000000", {10, kDesigned.Top, kDesigned.Right, kDesigned.Bottom}},
        {"NormPos", "500,10,100,300", kDesigned},
        {"NormPos", "10,500,300,100", kDesigned},
        {"Flags", "-1", kMoved},
        {"MinMaxPos", "rubbish", kMoved},
        {"ShowCmd", "77", kMoved},
        {"Flags", "0", TRect::FromBounds(50, 60, 300, 200), "BorderStyle = bsDialog"},
        {"FormVersion", "1", kDesigned, "", "Version = 2"},
        {"Flags", "0", kDesigned, "", "Options = [fpState]"},
    };
    for (const auto& test : cases) {
        INFO(test.Name, " = ", AnsiString{test.Text});
        Ini.EraseSection(kSection);
        Store("NormPos", kMovedText);
        Store(test.Name, test.Text);
        TStoredForm& form = Shown(test.ForForm, test.ForStorage);
        CHECK(form.GetBoundsRect() == test.Expected);
        CHECK(IsWindowVisible(form.GetHandle()));
        form.Free();
    }
}

TEST_CASE_FIXTURE(TPlacementFixture, "a stored position far off the screen leaves the title bar within reach")
{
    for (const char* text : {"20000,20000,20300,20200", "-9000,-9000,-8700,-8800", "-30000,-30000,30000,30000",
                             "-30000,10,30000,300", "100,-150,400,50"}) {
        INFO(AnsiString{text});
        Store("NormPos", text);
        TRect title = Shown().GetBoundsRect();
        title.Bottom = title.Top + GetSystemMetrics(SM_CYCAPTION);
        CHECK_FALSE(title.Intersection({0, 0, Screen().GetWidth(), Screen().GetHeight()}).IsEmpty());
    }
}

TEST_CASE_FIXTURE(TPlacementFixture, "a form comes back maximized or minimized, and knows its normal place")
{
    for (const TWindowState state : {wsMaximized, wsMinimized}) {
        CAPTURE(state);
        TStoredForm& first = Shown();
        first.SetBoundsRect(kMoved);
        first.SetWindowState(state);
        first.Close();
        CHECK(Stored("ShowCmd") == (state == wsMaximized ? "3" : "2"));

        for (TStoredForm* form : {&Make(), &first}) {
            form->Show();
            CHECK((state == wsMaximized ? IsZoomed(form->GetHandle()) : IsIconic(form->GetHandle())));
            form->SetWindowState(wsNormal);
            CHECK(form->GetBoundsRect() == kMoved);
            form->Storage->Active = false;
        }
        Ini.EraseSection(kSection);
    }
}

TEST_CASE_FIXTURE(TPlacementFixture, "a main form that was minimized minimizes the application")
{
    Store("ShowCmd", "2");
    TStoredForm* main = nullptr;
    Application().CreateForm(main);
    main->Show();
    REQUIRE(PumpUntil([] { return IsIconic(Application().GetHandle()) != FALSE; }));
    CHECK_FALSE(IsIconic(main->GetHandle()));

    Ini.EraseSection(kSection);
    main->Close();
    CHECK(Stored("ShowCmd") == "2");
}

TEST_CASE_FIXTURE(TPlacementFixture, "a save that fails is shown and does not stop the close")
{
    TStoredForm& form = Shown({}, R"(UseRegistry = false; IniFileName = "C:\\Missing\\Folder.ini")");
    form.Close();
    CHECK_FALSE(form.GetVisible());
    CHECK(std::exchange(Exceptions, {}).size() == 1);
    form.Storage->Active = false;
}

TEST_CASE_FIXTURE(TPlacementFixture, "an ini file keeps the active control, stored values and what a link writes")
{
    constexpr const char* kFile = "C:\\PlacementTest.ini";
    constexpr std::string_view kLines = R"(
        UseRegistry = false; IniFileName = "C:\\PlacementTest.ini"; IniSection = ""; Options = [fpActiveControl]
        StoredValues = [{ Name = "Plain"; Value = 5 }, { Name = "Hidden"; KeyString = "k" }])";
    const ScopeExit cleanUp{[] { std::remove(kFile); }};

    TStoredForm& first = Shown({}, kLines);
    CHECK(first.Storage->StoredValues[0].Value == TVariant{5});
    CHECK_THROWS_AS(first.Storage->StoredValues[1].SetName("PLAIN"), EListError);
    TPlacementLink link{*first.Storage};
    link.OnSave = [](TFormPlacement* placement) { placement->WriteStoreValue("Link", "Told", "1"); };
    first.Storage->StoredValues[1].OnSave = [](TStoredValue*, TVariant& value) { value = "ab"; };
    first.SetActiveControl(first.Second);
    first.Free();
    CHECK(TIniFile{kFile}.ReadString("TStoredForm", "Hidden", "") == "0a09");
    CHECK(TIniFile{kFile}.ReadInteger("Link", "Told", 0) == 1);

    TStoredForm& second = Shown({}, kLines);
    CHECK(second.GetActiveControl() == second.Second);
    CHECK(second.Storage->StoredValues[1].Value == TVariant{"ab"});
    second.Free();
}

TEST_CASE_FIXTURE(TPlacementFixture, "another root takes the values")
{
    const ScopeExit cleanUp{[] { TRegistryKey::Delete(HKEY_LOCAL_MACHINE, kPath); }};
    Shown({}, "RegistryRoot = prLocalMachine").Free();
    CHECK(Stored("FormVersion") == "missing");
    CHECK(TRegistryKey::OpenForReading(HKEY_LOCAL_MACHINE, kSection).ReadString("FormVersion") == "0");
}

TEST_CASE_FIXTURE(TPlacementFixture, "size limits hook the form for as long as they are set")
{
    TStoredForm& form = Shown({}, "PreventResize = true");
    const LPARAM rightEdge = PointToLParam({kDesigned.Right - 1, kDesigned.Top + 100});
    CHECK(LimitsOf(form).ptMinTrackSize.x == kDesigned.Width());
    CHECK(LimitsOf(form).ptMaxTrackSize.y == kDesigned.Height());
    CHECK(form.Send(WM_NCHITTEST, 0, rightEdge) == HTNOWHERE);
    CHECK_FALSE(form.GetBorderIcons().Contains(biMaximize));
    const HMENU systemMenu = GetSystemMenu(form.GetHandle(), FALSE);
    form.Send(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(systemMenu), MAKELPARAM(0, TRUE));
    CHECK((GetMenuState(systemMenu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED) != 0);
    const LONG_PTR hooked = GetWindowLongPtrA(form.GetHandle(), GWLP_WNDPROC);

    form.Storage->SetPreventResize(false);
    CHECK(GetWindowLongPtrA(form.GetHandle(), GWLP_WNDPROC) != hooked);
    CHECK(form.Send(WM_NCHITTEST, 0, rightEdge) == HTRIGHT);
    CHECK(form.GetBorderIcons().Contains(biMaximize));

    form.Storage->GetMinMaxInfo().SetMinTrackWidth(250);
    CHECK(LimitsOf(form).ptMinTrackSize.x == 250);
    CHECK(LimitsOf(form).ptMinTrackSize.y == 2);
}
