#include "toolkit/graphics/ImageList.h"

#include <doctest/doctest.h>

TEST_CASE("A canvas draws with its tools as they are at that moment")
{
    TBitmap bitmap{{20, 20}};
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.Pen.SetColor(clRed);
    canvas.Brush.SetColor(clHighlight);
    canvas.Rectangle({0, 0, 10, 10});
    CHECK(canvas.GetPixel(0, 0) == clRed);
    CHECK(static_cast<COLORREF>(canvas.GetPixel(5, 5)) == GetSysColor(COLOR_HIGHLIGHT));

    canvas.Brush.SetStyle(bsClear);
    canvas.Pen.SetData({.Color = clBlue, .Width = 3});
    canvas.Rectangle({10, 10, 19, 19});
    CHECK(canvas.GetPixel(11, 14) == clBlue);
    CHECK(canvas.GetPixel(14, 14) == clWhite);

    canvas.Pen.SetData({.Color = clWhite, .Mode = pmXor});
    canvas.Line({0, 0}, {5, 0});
    CHECK(canvas.GetPixel(2, 0) == clAqua);
    canvas.Line({0, 0}, {5, 0});
    CHECK(canvas.GetPixel(2, 0) == clRed);
}

TEST_CASE("A saved state brings back the tools and the clipping, and no GDI object stays behind")
{
    TFont{}.GetHandle();
    const int before = LiveGdiObjects();
    {
        TBitmap bitmap{{20, 20}};
        TCanvas& canvas = bitmap.GetCanvas();
        canvas.Pen.SetData({.Color = clGreen, .Width = 3});
        {
            const TCanvasState state{canvas};
            IntersectClipRect(canvas.GetHandle(), 0, 0, 5, 5);
            canvas.Pen.SetData({.Color = clRed, .Style = psDot});
            canvas.Brush.SetStyle(bsCross);
            canvas.Rectangle({0, 0, 20, 20});
        }
        canvas.Line({0, 10}, {20, 10});
        CHECK(canvas.GetPixel(15, 11) == clGreen);

        bitmap.SetSize({30, 30});
        CHECK(canvas.GetPixel(15, 11) == clGreen);
        CHECK(canvas.GetPixel(25, 25) == clWhite);
        TImageList images{nullptr};
        images.AddMasked(bitmap, clWhite);
        CHECK(LiveGdiObjects() > before);
    }
    CHECK(LiveGdiObjects() == before);
}

TEST_CASE("Fonts that look alike share a handle, and a typewriter face has one width for all letters")
{
    TFont font;
    TFont red;
    red.SetColor(clRed);
    CHECK(font.GetHandle() == red.GetHandle());
    font.SetName("Courier New");
    CHECK(font.GetHandle() != red.GetHandle());
    CHECK(MeasureText(font, "iii") == MeasureText(font, "ЖWЩ"));
}

TEST_CASE("An image list keeps its pictures and their transparency through a stream and a copy")
{
    TBitmap strip{{32, 16}};
    strip.GetCanvas().FillRect({20, 4, 28, 12}, clRed);
    TImageList saved{nullptr};
    saved.AddMasked(strip, clWhite);
    TMemoryStream stream;
    saved.SaveToStream(stream);
    stream.SetPosition(0);
    TImageList loaded{nullptr};
    loaded.LoadFromStream(stream);
    TImageList copy{nullptr};
    copy.Assign(loaded);
    REQUIRE(copy.GetCount() == 2);

    TBitmap target{{16, 16}};
    target.GetCanvas().FillRect({0, 0, 16, 16}, clBlue);
    copy.Draw(target.GetCanvas(), 0, 0, 1);
    CHECK(target.GetCanvas().GetPixel(8, 8) == clRed);
    CHECK(target.GetCanvas().GetPixel(1, 1) == clBlue);
}

TEST_CASE("A link lets go of a list that is destroyed, and the list leaves a shared handle alone")
{
    const TGdiObject shells{ImageList_Create(16, 16, ILC_COLOR, 0, 1)};
    std::vector<HIMAGELIST> heard;
    TImageListLink link{[&] { heard.push_back(link.GetHandle()); }};
    {
        TImageList images{nullptr};
        link.Set(&images);
        images.SetHandle(shells.get());
    }
    CHECK(heard == std::vector<HIMAGELIST>{nullptr, shells.get(), nullptr});
    CHECK(ImageList_SetImageCount(shells.get(), 1));
}
