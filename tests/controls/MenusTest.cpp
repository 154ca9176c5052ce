#include "toolkit/controls/Menus.h"

#include "tests/support/GuiFixture.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/core/FormReader.h"

namespace {

struct TMenusFixture : TGuiFixture
{
    TMenusFixture()
    {
        for (TComponent* component : Form.GetComponents()) {
            if (auto* item = dynamic_cast<TMenuItem*>(component))
                item->OnClick = [this, item](TObject*) { Clicks += item->GetName() + " "; };
        }
        ShowActive(Form);
    }

    TMenuItem& Item(std::string_view name) const { return Form.Find<TMenuItem>(name); }

    AnsiString Clicks;
    TDescribedForm& Form = MakeForm(R"(F: TDescribedForm {
        ClientWidth = 300; ClientHeight = 100; Menu = Bar
        Field: TEdit { PopupMenu = Popup }
        Bar: TMainMenu {
            File: TMenuItem {
                Caption = "&Файл"
                Save: TMenuItem { Caption = "Сохранить"; ShortCut = "Ctrl+S" }
                TMenuItem { Caption = "-" }
                High: TMenuItem { Caption = "Высокая"; RadioItem = true; AutoCheck = true; Checked = true }
                Low: TMenuItem { Caption = "Низкая"; RadioItem = true; AutoCheck = true }
                Hide: TMenuItem { Caption = "Скрывать"; AutoCheck = true }
            }
        }
        Popup: TPopupMenu {
            Kill: TMenuItem { Caption = "Завершить"; ShortCut = "Del" }
            KillTree: TMenuItem { Caption = "Дерево"; ShortCut = "Ctrl+Del" }
        }
    })");
};

} // namespace

TEST_CASE_FIXTURE(TMenusFixture, "the system's menu follows the items")
{
    CHECK(Form.GetClientHeight() == 100);
    const HMENU file = GetSubMenu(GetMenu(Form.GetHandle()), 0);
    const auto shown = [&] {
        AnsiString all;
        for (int index = 0; index < GetMenuItemCount(file); ++index) {
            char text[64] = {};
            GetMenuStringA(file, index, text, sizeof text, MF_BYPOSITION);
            const UINT state = GetMenuState(file, index, MF_BYPOSITION);
            all += Format("%s%s|", (state & MF_SEPARATOR) != 0 ? "-" : text, (state & MF_CHECKED) != 0 ? "+" : "");
        }
        return all;
    };
    CHECK(shown() == "Сохранить\tCtrl+S|-|Высокая+|Низкая|Скрывать|");

    for (const int index : {4, 3, 3})
        Form.Send(WM_COMMAND, GetMenuItemID(file, index));
    CHECK(Clicks == "Hide Low Low ");
    Item("Save").SetVisible(false);
    Item("High").Free();
    CHECK(shown() == "-|Низкая+|Скрывать+|");

    Form.RecreateWnd();
    CHECK(GetSubMenu(GetMenu(Form.GetHandle()), 0) == file);
    Form.Find<TMainMenu>("Bar").Free();
    CHECK(GetMenu(Form.GetHandle()) == nullptr);
}

TEST_CASE_FIXTURE(TMenusFixture, "a shortcut needs its exact modifiers and an item that could be chosen")
{
    auto& field = Form.Find<TEdit>("Field");
    PressKey('S', {ssCtrl});
    PressKey('S', {ssCtrl, ssShift});
    PressKey(VK_DELETE, {ssCtrl});
    Item("File").SetEnabled(false);
    PressKey('S', {ssCtrl});
    CHECK(Clicks == "Save KillTree ");

    field.SetText("ab");
    Form.Find<TPopupMenu>("Popup").OnPopup = [&](TObject*) { Item("Kill").SetEnabled(false); };
    PressKey(VK_DELETE);
    CHECK(field.GetText() == "b");

    CHECK_THROWS_AS(MakeForm(R"(G: TDescribedForm { TPopupMenu { TMenuItem { ShortCut = "Ctrl+" } } })"), EFormError);
}

TEST_CASE_FIXTURE(TMenusFixture, "a control's menu opens for the context-menu key and clicks what is chosen")
{
    auto& field = Form.Find<TEdit>("Field");
    const TWhen opened{IsMenuOpen, [&] {
                           for (const WPARAM key : {VK_UP, VK_RETURN})
                               PostMessageA(field.WindowHandle(), WM_KEYDOWN, key, 0);
                       }};
    field.Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field.GetHandle()), -1);
    CHECK(Clicks == "KillTree ");
}
