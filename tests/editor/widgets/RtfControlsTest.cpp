// The list box and the hint that show lines of RTF, and the hint's timer.
#include "editor/widgets/Hint.h"
#include "editor/widgets/RtfListBox.h"
#include "tests/support/GuiFixture.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/graphics/Bitmap.h"

namespace {

const TRizoRtfLine& LineOf(TRizoListBox& list, int index)
{
    return dynamic_cast<const TRizoRtfLine&>(*list.GetItems().GetObjectAt(index));
}

int LastRunStart(const TRizoRtfLine& line)
{
    int x = 0;
    for (const TRizoRtfInfo& run : line.Runs)
        x += run.Width;
    return x - line.Runs.back().Width;
}

} // namespace

TEST_CASE("a run is painted in its own colour, or else in that of the canvas")
{
    TRizoRtfPainter painter;
    TBitmap bitmap{{60, 50}};
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.Font.SetData({.Height = -40, .Color = clBlue});
    painter.AssignFont(canvas.Font);
    const auto shows = [&](std::string_view rtf, bool keepColor, TColor color) {
        TRizoRtfPainter::PaintToCanvas(canvas, {0, 0, 60, 50}, painter.AddRtfString(rtf), true, keepColor);
        for (int x = 0; x < 60; ++x) {
            if (canvas.GetPixel(x, 25) == color)
                return true;
        }
        return false;
    };
    constexpr std::string_view kRed = R"({\colortbl;\red255\green0\blue0;}{\cf1 H})";
    CHECK(shows(kRed, false, clRed));
    CHECK(shows(kRed, true, clBlue));
    CHECK(shows("H", false, clBlue));
    CHECK_FALSE(shows("|", false, clBlue));
}

TEST_CASE("the columns of a list line up, also after its font has changed")
{
    TRizoListBox list{nullptr};
    list.AddRtfString(R"(a|middle|{\b x})");
    list.AddRtfString("the widest|b|y");
    list.GetItems().Add("plain");
    const int width = list.AdjustColumns();
    CHECK(LineOf(list, 0).Runs.back().Style == TFontStyles{fsBold});
    CHECK(LineOf(list, 0).Runs[0].Width + LineOf(list, 0).Runs[1].Width == list.TextWidth("the widest"));
    CHECK(LastRunStart(LineOf(list, 0)) == LastRunStart(LineOf(list, 1)));
    CHECK(width > LastRunStart(LineOf(list, 0)));
    CHECK(list.AdjustColumns() == width);

    list.GetFont().SetSize(20);
    CHECK(list.AdjustColumns() > width);
    CHECK(list.GetItemHeight() == LineOf(list, 1).Height);
}

TEST_CASE_FIXTURE(TGuiFixture, "a hint is as large as its lines, stays on the screen and takes no focus")
{
    TRizoHint hint{nullptr};
    const TSize one = hint.GetSize("a longer line");
    CHECK(hint.GetSize("a longer line\r\n\r\nshort") == TSize{one.Width, 2 * one.Height});

    TForm& form = MakeForm("Form: TDescribedForm {}");
    ShowActive(form);
    hint.ActivateHintAtPos({Screen().GetWidth() - 5, -30}, "a longer line");
    const TRect bounds = hint.GetHintWindow().GetBoundsRect();
    CHECK(IsWindowVisible(hint.GetHintWindow().WindowHandle()));
    CHECK(form.IsActive());
    CHECK(bounds.Size() == TSize{one.Width, one.Height + 4});
    CHECK(bounds == MovedInto(bounds, {0, 0, Screen().GetWidth(), Screen().GetHeight()}));

    hint.SetCaption("two\r\nlines");
    CHECK(hint.GetHintWindow().GetHeight() == 2 * one.Height + 4);
    hint.ActivateHint("");
    CHECK_FALSE(hint.GetVisible());
}

TEST_CASE_FIXTURE(TGuiFixture, "a hint waits its turn, and goes by itself only with AutoHide")
{
    TRizoHint staying{nullptr};
    staying.AutoHide = false;
    staying.ActivateHintAtPos({100, 200}, "stays");

    TRizoHint hint{nullptr};
    std::vector<bool> changes;
    hint.OnVisibleChanged = [&](TObject*) { changes.push_back(hint.GetVisible()); };
    hint.Immediate = false;
    hint.ActivateHintAtPos({100, 100}, "goes");
    CHECK_FALSE(hint.GetVisible());
    REQUIRE(PumpUntil([&] { return changes.size() >= 2; }));
    CHECK(changes == std::vector{true, false});
    CHECK(staying.GetVisible());
}

TEST_CASE_FIXTURE(TGuiFixture, "a timer ticks on after an exception in its handler, but not while it is off")
{
    TRizoTimer off{nullptr};
    off.SetInterval(1);
    off.SetOnTimer([](TObject*) { FAIL_CHECK("A disabled timer has ticked"); });
    off.SetEnabled(false);

    TRizoTimer timer{nullptr};
    timer.SetInterval(10);
    timer.SetOnTimer([&](TObject*) {
        timer.SetEnabled(Exceptions.size() < 2);
        throw std::runtime_error{"tick"};
    });
    CHECK(PumpUntil([&] { return Exceptions.size() == 3; }));
    Exceptions.clear();
}
