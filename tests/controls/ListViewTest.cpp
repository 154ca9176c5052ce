#include "toolkit/controls/ListView.h"

#include "tests/support/ControlProbes.h"
#include "tests/support/GuiFixture.h"

namespace {

using TLog = std::vector<AnsiString>;

struct TListFixture : TGuiFixture
{
    // Rows "0" to "99", of which about ten are in sight.
    TListFixture()
    {
        for (int row = 0; row < 100; ++row)
            List.Add(IntToStr(row)).AddSubItem("текст");
        List.OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
            Log.push_back((selected ? "+" : "-") + item->GetCaption());
        };
        List.OnDeletion = [this](TObject*, TListItem* item) { Log.push_back("x" + item->GetCaption()); };
        ShowActive(Form);
    }

    void ClickRow(int row, TShiftState shift = {})
    {
        ClickAt(List, List.ItemRect(List.GetItem(row)).TopLeft() + TPoint{20, 5}, mbLeft, shift);
    }

    void Reverse()
    {
        List.CustomSort([](const TListItem& a, const TListItem& b) { return b.GetIndex() - a.GetIndex(); });
    }

    // As the system's control sees them.
    AnsiString ShownText(int row, int column)
    {
        char text[32] = {};
        LVITEMA cell{.mask = LVIF_TEXT, .iItem = row, .iSubItem = column, .pszText = text, .cchTextMax = sizeof text};
        List.Tell(LVM_GETITEMA, 0, &cell);
        return cell.pszText;
    }

    TLog ShownSelection()
    {
        TLog captions;
        for (int row = -1; (row = List.Tell(LVM_GETNEXTITEM, row, LVNI_SELECTED)) >= 0;)
            captions.push_back(ShownText(row, 0));
        return captions;
    }

    bool NeedsPainting() const { return GetUpdateRect(List.WindowHandle(), nullptr, FALSE) != FALSE; }

    TDescribedForm& Form = MakeForm(R"(F: TDescribedForm { Bounds = 0, 0, 300, 220
        List: TListView { Align = alClient; MultiSelect = true
            Columns = [{ Caption = "Имя"; Width = 100 }, { Caption = "Текст"; Width = 80; Tag = 7 }] } })");
    TListView& List = Form.Find<TListView>("List");
    TLog Log;
};

} // namespace

TEST_CASE_FIXTURE(TListFixture, "The user's selection reaches the rows, losses before gains")
{
    ClickRow(1);
    ClickRow(3, {ssCtrl});
    CHECK(List.GetSelected()->GetCaption() == "3");
    PressKey(VK_DOWN);
    CHECK(Log == TLog{"+1", "+3", "-1", "-3", "+4"});

    ClickRow(6, {ssShift});
    CHECK(List.GetSelCount() == 3);
    ClickAt(List, {250, 60});
    CHECK(List.GetSelected() == nullptr);
    TypeText("42");
    CHECK(ShownSelection() == TLog{"42"});
}

TEST_CASE_FIXTURE(TListFixture, "Selection, focus and scroll position survive sorting, deleting and a new window")
{
    ClickRow(2);
    ClickRow(5, {ssCtrl});
    Log.clear();
    Reverse();
    CHECK(ShownSelection() == TLog{"5", "2"});
    CHECK(List.Tell(LVM_GETTOPINDEX) == 0);

    List.Delete(0);
    List.DeleteIf([](const TListItem& item) { return item.GetCaption() == "2" || item.GetCaption() == "50"; });
    CHECK(Log == TLog{"x99", "x50", "-2", "x2"});
    CHECK(ShownSelection() == TLog{"5"});

    List.RecreateWnd();
    CHECK(ShownText(0, 1) == "текст");
    PressKey(VK_UP);
    CHECK(ShownSelection() == TLog{"6"});
}

TEST_CASE_FIXTURE(TListFixture, "A list that shrinks under its scroll position shows what is left")
{
    List.SelectAll();
    MakeVisible(List, List.GetItem(99));
    List.DeleteIf([](const TListItem& item) { return item.GetIndex() >= 3; });
    CHECK(List.Tell(LVM_GETTOPINDEX) == 0);
    CHECK(ShownSelection() == TLog{"0", "1", "2"});
    {
        const UpdateGuard update{List};
        List.Clear();
        List.Add("новая");
    }
    CHECK(List.Tell(LVM_GETITEMCOUNT) == 1);
    CHECK(ShownSelection().empty());
}

TEST_CASE_FIXTURE(TListFixture, "An update repaints only if something in sight has changed, and only at its end")
{
    List.Update();
    {
        const UpdateGuard update{List};
        CHECK_FALSE(List.GetItem(0).SetText(1, "текст"));
        CHECK(List.GetItem(90).SetText(1, "иной"));
        List.CustomSort([](const TListItem&, const TListItem&) { return 0; });
    }
    CHECK_FALSE(NeedsPainting());
    {
        const UpdateGuard update{List};
        List.GetItem(1).SetText(1, "иной");
        CHECK_FALSE(NeedsPainting());
    }
    CHECK(NeedsPainting());
}

TEST_CASE_FIXTURE(TListFixture, "A deletion handler may delete further rows")
{
    List.OnDeletion = [this](TObject*, TListItem* item) {
        if (item->GetCaption() == "5")
            List.Delete(0);
    };
    List.Delete(5);
    CHECK(List.GetCount() == 98);
    CHECK(ShownText(4, 0) == "6");
}

TEST_CASE_FIXTURE(TListFixture, "Columns follow the header's widths, and the header follows the columns")
{
    auto& columns = List.GetColumns();
    List.Tell(LVM_SETCOLUMNWIDTH, 0, 123);
    columns.Add().SetAutoSize(true);
    CHECK(columns[0].GetWidth() == 123);
    CHECK(List.Tell(LVM_GETCOLUMNWIDTH, 2) == List.GetClientWidth() - 123 - 80);

    columns.Delete(0);
    const auto header = reinterpret_cast<HWND>(List.Tell(LVM_GETHEADER));
    CHECK(Header_GetItemCount(header) == 2);
    CHECK(List.Tell(LVM_GETCOLUMNWIDTH, 0) == 80);

    int clickedTag = 0;
    List.OnColumnClick = [&](TObject*, TListColumn* column) { clickedTag = column->Tag; };
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5));
    SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(30, 5));
    CHECK(clickedTag == 7);
}
