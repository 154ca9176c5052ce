#include "toolkit/controls/DrawGrid.h"

#include "tests/support/GuiFixture.h"

#include <set>

namespace {

constexpr int kLastRow = 134'217'727;

struct TGridFixture : TGuiFixture
{
    TGridFixture() { ShowActive(Form); }

    TPoint Current() const { return {Grid.GetCol(), Grid.GetRow()}; }

    TDescribedForm& Form = MakeForm(R"(F: TDescribedForm { Bounds = 0, 0, 300, 220
        Grid: TDrawGrid { Align = alClient; ColCount = 18; RowCount = 134217728; DefaultColWidth = 24
            ColWidth = 0, 96; ColWidth = 17, 160 } })");
    TDrawGrid& Grid = Form.Find<TDrawGrid>("Grid");
};

} // namespace

TEST_CASE_FIXTURE(TGridFixture, "Keys move the current cell within the grid and keep it in sight")
{
    const int page = Grid.GetVisibleRowCount();
    const struct
    {
        WORD Key;
        TShiftState Shift;
        TPoint Cell;
    } steps[] = {
        {VK_UP, {}, {0, 0}},
        {VK_RIGHT, {}, {1, 0}},
        {VK_NEXT, {}, {1, page}},
        {VK_END, {}, {17, page}},
        {VK_END, {ssCtrl}, {17, kLastRow}},
        {VK_NEXT, {}, {17, kLastRow}},
        {VK_HOME, {}, {0, kLastRow}},
        {VK_PRIOR, {}, {0, kLastRow - page}},
    };
    for (const auto& step : steps) {
        CAPTURE(step.Key);
        PressKey(step.Key, step.Shift);
        CHECK(Current() == step.Cell);
        const TRect cell = Grid.CellRect(step.Cell.X, step.Cell.Y);
        CHECK_FALSE(cell.IsEmpty());
        CHECK(cell.Intersection(Grid.GetClientRect()) == cell);
    }
}

TEST_CASE_FIXTURE(TGridFixture, "Far down, scrolling, drawing and clicking meet the right rows")
{
    constexpr int kFar = 100'000'000;
    Grid.SetTopRow(kFar);
    Grid.Send(WM_VSCROLL, SB_LINEDOWN);
    CHECK(GetScrollPos(Grid.GetHandle(), SB_VERT) == kFar + 1);

    std::set<int> drawn;
    Grid.OnDrawCell = [&](TObject*, int, int row, const TRect&, TGridDrawState) { drawn.insert(row); };
    Grid.Repaint();
    REQUIRE_FALSE(drawn.empty());
    CHECK(*drawn.begin() == kFar + 1);
    CHECK(*drawn.rbegin() == kFar + 1 + (Grid.GetClientHeight() - 1) / 16);
    Grid.OnDrawCell = nullptr;

    Grid.OnSelectCell = [](TObject*, int col, int, bool& allowed) { allowed = col != 0; };
    ClickAt(Grid, {96 + 24, 16});
    ClickAt(Grid, {95, 0});
    CHECK(Current() == TPoint{2, kFar + 2});

    Grid.SetRowCount(5);
    CHECK(Current() == TPoint{2, 4});
    CHECK(Grid.GetTopRow() == 0);
}
