#include "editor/widgets/Ruler.h"

#include "editor/base/Environment.h"
#include "tests/support/GuiFixture.h"

namespace {

// The page runs from 0 to 400 and its indents are 36, so the scale starts at 36 and the right slider stands at 364.
struct TRulerFixture : TGuiFixture
{
    TRulerFixture()
    {
        Sheet.SetBounds(0, 0, 440, 440);
        Sheet.SetColor(clWhite);
        Sheet.SetParent(&Form);
        Ruler.SetParent(&Sheet);
        Ruler.SetOptions({roShowSliders, roDrawMoveLine});
        Ruler.OnRulerChange = [this](TObject*, TObject* item) { Reported.push_back(item); };
        ShowActive(Form);
    }

    TRizoRulerSlider& Slider(TRizoRulerSliderType type) const { return *Ruler.Sliders.Find(type); }

    void Drag(TPoint from, TPoint to) const
    {
        SendMouse(Ruler, WM_LBUTTONDOWN, from, {ssLeft});
        SendMouse(Ruler, WM_MOUSEMOVE, to, {ssLeft});
        SendMouse(Ruler, WM_LBUTTONUP, to);
    }

    int DragSlider(TRizoRulerSliderType type, int position) const
    {
        TRizoRulerSlider& slider = Slider(type);
        Drag({Ruler.SliderPos(slider), slider.Top + 4}, {position, 0});
        return slider.GetIndent();
    }

    bool HasGuideLineAt(int x) const
    {
        for (int y = 40; y < 50; ++y) {
            if (PixelAt(Sheet, {x, y}) != ColorToRGB(clWhite))
                return true;
        }
        return false;
    }

    TForm& Form = MakeForm("Form: TDescribedForm { Bounds = 20, 20, 480, 480 }");
    TCustomControl& Sheet = *Form.CreateOwned<TCustomControl>();
    TRizoRuler& Ruler = *Form.CreateOwned<TRizoRuler>();
    std::vector<TObject*> Reported;
};

} // namespace

TEST_CASE_FIXTURE(TRulerFixture, "sliders take their companions along and keep their distance")
{
    CHECK(DragSlider(rtFirst, 66) == 30);
    CHECK(DragSlider(rtLeft, 46) == 10);
    CHECK(Slider(rtBottom).GetIndent() == 10);
    CHECK(Slider(rtFirst).GetIndent() == 30);
    CHECK(Reported == std::vector<TObject*>{&Slider(rtFirst), &Slider(rtLeft)});

    CHECK(DragSlider(rtBottom, 96) == 60);
    CHECK(Slider(rtLeft).GetIndent() == 60);
    CHECK(Slider(rtFirst).GetIndent() == 80);

    DragSlider(rtRight, 0);
    CHECK(Ruler.SliderPos(Slider(rtRight)) == 36 + 80 + 40);
    CHECK(DragSlider(rtLeft, 400) == 80);
    CHECK(DragSlider(rtLeft, -50) == 0);
}

TEST_CASE_FIXTURE(TRulerFixture, "a discrete ruler snaps to its scale")
{
    REQUIRE(Rizoutils::DeviceCaps().X == 96);
    Ruler.SetOptions({roShowSliders, roDiscrete});
    const std::pair<TRizoRulerUnits, int> cases[] = {{erInches, 48}, {erMilimeters, 57}, {erPixels, 48}};
    for (const auto& [units, indent] : cases) {
        Ruler.SetUnits(units);
        CHECK(DragSlider(rtLeft, 36 + 55) == indent);
    }
    Ruler.SetPixelsPerMark(0);
    CHECK(DragSlider(rtLeft, 36 + 55) == 55);
}

TEST_CASE_FIXTURE(TRulerFixture, "indentations stop short of each other and of the page's ends")
{
    Drag({36, 1}, {500, 1});
    CHECK(Ruler.GetLeftPageIndent() == 400 - 36 - 40);
    Drag({364, 1}, {500, 1});
    CHECK(Ruler.GetRightPageIndent() == 2);
    CHECK(Reported == std::vector<TObject*>{&Ruler.Indentations[0], &Ruler.Indentations[1]});

    Ruler.SetOrientation(roVertical);
    CHECK(Ruler.Sliders.GetCount() == 0);
    Drag({10, 324}, {10, 100});
    CHECK(Ruler.GetLeftPageIndent() == 100);
    Ruler.SetOptions({roFixedIndents, roShowSliders});
    Drag({10, 100}, {10, 50});
    CHECK(Ruler.GetLeftPageIndent() == 100);

    Ruler.SetPageEnd(300);
    Ruler.SetOrientation(roHorizontal);
    CHECK(Ruler.GetPageEnd() == 400);
    CHECK(Ruler.Sliders.GetCount() == 4);
}

TEST_CASE_FIXTURE(TRulerFixture,
                  "the guide line follows the drag and leaves no trace, even when the drag is broken off")
{
    SendMouse(Ruler, WM_LBUTTONDOWN, {36, 1}, {ssLeft});
    SendMouse(Ruler, WM_MOUSEMOVE, {100, 1}, {ssLeft});
    CHECK(HasGuideLineAt(100));
    SendMouse(Ruler, WM_MOUSEMOVE, {120, 1}, {ssLeft});
    CHECK_FALSE(HasGuideLineAt(100));
    CHECK(HasGuideLineAt(120));
    CancelMouseMode();
    CHECK_FALSE(HasGuideLineAt(120));
    CHECK(Reported.size() == 1);
    CHECK(PixelAt(Ruler, {115, 18}) != PixelAt(Ruler, {135, 18}));
}
