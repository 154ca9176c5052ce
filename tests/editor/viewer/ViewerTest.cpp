#include "editor/control/RizoEdit.h"
#include "editor/viewer/FrmViewSrc.h"
#include "tests/support/GuiFixture.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/system/Clipboard.h"
#include "toolkit/system/Resources.h"

namespace {

struct TViewerFixture : TGuiFixture
{
    void Choose(int index) const
    {
        Viewer.CBSrc->SetItemIndex(index);
        Viewer.CBSrc->OnChange(Viewer.CBSrc);
    }

    AnsiString Status() const { return Viewer.StatusBar->GetPanels()[0].GetText(); }

    // One letter for the token of each character.
    AnsiString Highlight(std::string_view text) const
    {
        constexpr std::string_view kLetters = ".sci9fKau_#";
        TRizoStrings& lines = Viewer.ESource->GetStrings();
        lines.SetText(text);
        Viewer.ESource->ParseToString(lines.GetCount());
        AnsiString letters;
        for (int line = 0; line < lines.GetCount(); ++line) {
            letters += line > 0 ? "\n" : "";
            for (const TTokenWord token : lines.GetStrData(line))
                letters += kLetters.at(token);
        }
        return letters;
    }

    TFrmViewSrc& Viewer = *Application().CreateOwned<TFrmViewSrc>();
};

} // namespace

TEST_CASE_FIXTURE(TViewerFixture, "Each name in the viewer's list shows the source of that name")
{
    const TStrings& names = Viewer.CBSrc->GetItems();
    CHECK(names.Get(names.IndexOf("FrmViewSrc.cpp") + 1) == "FrmViewSrc.h");
    for (int index = 0; index < names.GetCount(); ++index) {
        CAPTURE(names.Get(index));
        Choose(index);
        CHECK((Viewer.ESource->GetStrings().GetText() == FindResourceData("CPP_SOURCE", names.Get(index))));
    }
}

TEST_CASE_FIXTURE(TViewerFixture, "The viewer's status bar follows the caret, and another text starts at its top")
{
    CHECK(Status() == "1 : 1");
    CHECK(!Viewer.ECode->HandleAllocated());
    ShowActive(Viewer);
    Choose(Viewer.CBSrc->GetItems().IndexOf("FrmViewSrc.cpp"));
    Viewer.ESource->JumpTo(4, 49);
    CHECK(Status() == "50 : 5");
    CHECK(Viewer.ECode->GetWindowLine() > 0);

    Choose(0);
    CHECK(Status() == "1 : 1");
    CHECK(Viewer.ECode->GetWindowLine() == 0);
    CHECK(Viewer.ECode->GetEditorColor() == clWindow);
}

TEST_CASE_FIXTURE(TViewerFixture, "The viewer highlights C")
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"int Int = 10 + 2.5;", "KKK_iii_._99_._fff."},
        {"a /* b *\nc */ do", "i_cccccc\ncccc_KK"},
        {"// if\nif\n#if A\nif", "ccccc\nKK\n#####\nKK"},
        {R"("a\"b" '\\' if "\\" x)", "ssssss_ssss_KK_ssss_i"},
        {"// www.a.b", "cccuuuuuuu"},
    };
    for (const auto& [text, letters] : cases)
        CHECK(Highlight(text) == letters);
}

TEST_CASE_FIXTURE(TViewerFixture, "In the viewer one can move, select, copy and search, but not type")
{
    Viewer.ESource->GetStrings().SetText(AnsiString(100, '\n') + "int needle;");
    const AnsiString loaded = Viewer.ESource->GetStrings().GetText();
    ShowActive(Viewer);
    PressKey(VK_TAB);
    REQUIRE(Viewer.ECode->Focused());

    PressKey(VK_DOWN);
    PressKey(VK_RIGHT);
    CHECK(Status() == "2 : 2");
    PressKey(VK_NEXT);
    CHECK(Viewer.ECode->GetWindowLine() > 0);

    PressKey('E', {ssCtrl});
    TypeText("nee");
    CHECK(Status() == "101 : 5");
    PressKey(VK_ESCAPE);
    PressKey(VK_HOME);
    PressKey(VK_END, {ssShift});
    PressKey('C', {ssCtrl});
    CHECK(TClipboard{Viewer.GetHandle()}.GetText() == "int needle;");

    for (const WORD key : {VK_DELETE, VK_BACK, VK_RETURN, VK_TAB})
        PressKey(key);
    PressKey('V', {ssCtrl});
    TypeText("x");
    CHECK(Viewer.ESource->GetStrings().GetText() == loaded);
}
