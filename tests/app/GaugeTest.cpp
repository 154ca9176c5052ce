#include "app/CustomProgressBar.h"
#include "tests/support/GuiFixture.h"

namespace {

// Ten lines, one pixel thick and two apart, the lowest at y = 40.
struct TGaugeFixture : TGuiFixture
{
    TGaugeFixture()
    {
        Customprogressbar::Register();
        TDescribedForm& form = MakeForm(R"(F: TDescribedForm {
            Gauge: TCustomProgressBar {
                Bounds = 0, 0, 80, 60; line_height = 1; top_offset = 20; bottom_offset = 20; ok_val = 40; war_val = 70
            }
        })");
        Gauge = &form.Find<TCustomProgressBar>("Gauge");
        ShowActive(form);
    }

    // From the bottom up: a capital for a lit line, a small letter for an unlit one, a dot for none.
    AnsiString Lines() const
    {
        const std::pair<TColor, char> letters[] = {{Gauge->GetGREEN4(), 'G'},  {Gauge->GetGREEN6(), 'g'},
                                                   {Gauge->GetYELLOW1(), 'Y'}, {Gauge->GetYELLOW5(), 'y'},
                                                   {Gauge->GetRED4(), 'R'},    {Gauge->GetRED6(), 'r'},
                                                   {Gauge->bkgColor, '.'}};
        AnsiString lines;
        for (int y = 40; y >= 20; y -= 2) {
            const COLORREF pixel = PixelAt(*Gauge, {60, y});
            for (const auto& [color, letter] : letters)
                lines.append(ColorToRGB(color) == pixel ? 1 : 0, letter);
        }
        return lines;
    }

    TCustomProgressBar* Gauge;
};

} // namespace

TEST_CASE_FIXTURE(TGaugeFixture, "a gauge's lit lines all take the colour of the zone that they reach")
{
    const std::pair<int, const char*> cases[] = {{0, "ggggyyyrrr."},  {49, "GGGGyyyrrr."}, {50, "YYYYYyyrrr."},
                                                 {79, "YYYYYYYrrr."}, {80, "RRRRRRRRrr."}, {500, "RRRRRRRRRR."}};
    for (const auto& [value, lines] : cases) {
        Gauge->SetCurVal(value);
        CHECK(Lines() == lines);
    }
    CHECK(Gauge->cur_val == 100);
}

TEST_CASE_FIXTURE(TGaugeFixture, "a gauge copes with a huge range, an empty one and a line step of 0")
{
    Gauge->SetMaxVal(2'000'000'000);
    Gauge->SetCurVal(1'000'000'000);
    CHECK(Lines() == "RRRRRrrrrr.");

    Gauge->SetMaxVal(-5);
    CHECK(Gauge->min_val == -5);
    CHECK(Gauge->cur_val == -5);
    CHECK(Lines() == "rrrrrrrrrr.");

    Gauge->SetSolid(true);
    Gauge->SetLineH(0);
    CHECK(Lines() == "...........");
}

TEST_CASE_FIXTURE(TGaugeFixture, "a gauge grows for its picture, and to hold six lines")
{
    Gauge->SetIcon(TBitmap{{16, 16}});
    Gauge->SetIcon(TBitmap{{10, 10}});
    CHECK(Gauge->GetHeight() == 70);
    CHECK(Lines() == "ggggyyyrrr.");
    CHECK(PixelAt(*Gauge, {40, 62}) == ColorToRGB(clWhite));

    Gauge->SetBounds(0, 0, 10, 10);
    CHECK(PumpUntil([&] { return Gauge->GetBoundsRect().Size() == TSize{44, 62}; }));
}
