// The painting routines, backgrounds and font measurements.
#include "editor/widgets/Drawing.h"

#include "editor/widgets/Background.h"
#include "editor/widgets/FontManager.h"
#include "tests/support/GuiFixture.h"
#include "toolkit/controls/CustomControl.h"

using namespace Rizocontrols;

namespace {

// The bounds of the pixels that are not white.
TRect InkOf(TBitmap& bitmap)
{
    TRect ink{bitmap.GetWidth(), bitmap.GetHeight(), 0, 0};
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        for (int x = 0; x < bitmap.GetWidth(); ++x) {
            if (bitmap.GetCanvas().GetPixel(x, y) != clWhite)
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), y + 1};
        }
    }
    return ink;
}

TGdiObject<HFONT> MakeFont(int height)
{
    const LOGFONTA font{.lfHeight = height, .lfCharSet = RUSSIAN_CHARSET, .lfPitchAndFamily = FIXED_PITCH | FF_MODERN};
    return TGdiObject{CreateFontIndirectA(&font)};
}

} // namespace

TEST_CASE("a gradient runs in equal bands along either axis")
{
    for (const bool vertical : {false, true}) {
        TBitmap bitmap{{101, 101}};
        PaintGradient(bitmap.GetCanvas(), 100, 100, clBlack, RGBToColor(0, 0, 10), vertical);
        const auto at = [&](int along) {
            return bitmap.GetCanvas().GetPixel(vertical ? 50 : along, vertical ? along : 50);
        };
        CHECK(at(9) == clBlack);
        CHECK(at(10) == RGBToColor(0, 0, 1));
        CHECK(at(99) == RGBToColor(0, 0, 9));
        CHECK(at(100) == clWhite);
    }
}

TEST_CASE("the figures stay where they belong")
{
    TBitmap bitmap{{24, 16}};
    TCanvas& canvas = bitmap.GetCanvas();
    SUBCASE("the wavy line covers whole waves at the foot of its rectangle")
    {
        DrawLiveSpell(canvas, {7, 0, 13, 10}, clRed);
        const TRect ink = InkOf(bitmap);
        CHECK(ink.Left == 6);
        CHECK(ink.Right == 18);
        CHECK(ink.Top == 7);
        CHECK(canvas.Pen.GetColor() == clBlack);
    }
    SUBCASE("the fill around a rectangle that sticks out is clipped")
    {
        PaintBoundingRect(canvas, {2, 2, 20, 12}, {6, 5, 30, 9}, clRed);
        CHECK(InkOf(bitmap) == TRect{2, 2, 20, 12});
        CHECK(canvas.GetPixel(5, 6) == clRed);
        CHECK(canvas.GetPixel(6, 6) == clWhite);
    }
    SUBCASE("the gutter line is two lines, bottom included")
    {
        TPen pen;
        pen.SetColor(clBlue);
        PaintGutterLine(canvas, {0, 2, 24, 8}, 4, clRed, pen);
        CHECK(InkOf(bitmap) == TRect{4, 2, 6, 9});
        CHECK(canvas.GetPixel(4, 8) == clRed);
        CHECK(canvas.GetPixel(5, 8) == clBlue);
    }
}

TEST_CASE_FIXTURE(TGuiFixture, "a background stretches, centres or tiles its picture")
{
    TForm& form = MakeForm("Form: TDescribedForm {}");
    auto& owner = *form.CreateOwned<TCustomControl>();
    owner.SetBounds(0, 0, 10, 10);
    owner.SetParent(&form);
    owner.GetHandle();
    owner.GetCanvas().Brush.SetColor(clLime);
    TRizoControlBackground background{&owner};
    background.SetOption(bgStretch);
    CHECK_FALSE(background.NeedPaint());

    TBitmap picture{{4, 4}};
    picture.GetCanvas().FillRect({0, 0, 2, 4}, clRed);
    background.SetBitmap(picture);
    const auto row = [&](TRizoBackgroundOption option) {
        background.SetOption(option);
        AnsiString colors;
        for (int x = 0; x < 10; ++x) {
            const TColor color = background.GetBuffer().GetCanvas().GetPixel(x, 5);
            colors += color == clRed ? 'r' : color == clLime ? 'g' : '.';
        }
        return colors;
    };
    CHECK(row(bgCenter) == "gggrr..ggg");
    CHECK(row(bgTile) == "rr..rr..rr");
    const AnsiString stretched = row(bgStretch);
    CHECK((stretched.starts_with("rrrr") && stretched.ends_with("....")));
}

TEST_CASE("fonts are measured by what they are, whatever handle they have")
{
    // The system hands out the slot of a deleted font again.
    const int narrow = Rizofontman::GetWidth(MakeFont(-10).get(), "ab");
    const TGdiObject<HFONT> font = MakeFont(-40);
    const int cell = Rizofontman::GetWidth(font.get(), "я");
    CHECK(cell > narrow);

    int width = 0;
    CHECK(Rizofontman::GetCharsInWidth(font.get(), "abcd", 3 * cell - 1, true, width) == 2);
    CHECK(width == 2 * cell);
    CHECK(Rizofontman::GetCharsInWidth(font.get(), "abcd", 3 * cell - 1, false, width) == 3);
    CHECK(Rizofontman::GetCharsInWidth(font.get(), "abcd", 2 * cell + 1, false, width) == 2);

    TFont face;
    CHECK_FALSE(IsMonoFont(face));
    face.SetName("Courier New");
    CHECK(IsMonoFont(face));
}
