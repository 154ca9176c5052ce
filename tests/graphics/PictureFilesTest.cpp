#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Metafile.h"

#include <doctest/doctest.h>

namespace {

template <class... Records>
AnsiString Bytes(const Records&... records)
{
    return (AnsiString{reinterpret_cast<const char*>(&records), sizeof records} + ...);
}

void Load(TGraphic& graphic, std::string_view file)
{
    TMemoryStream stream{file};
    graphic.LoadFromStream(stream);
}

// Two pixels, red and blue, in a file that doesn't say where they begin.
AnsiString PalettedFile(const std::function<void(BITMAPINFOHEADER&)>& damage = [](auto&) {})
{
    BITMAPINFOHEADER header{sizeof header, 2, 1, 1, 1};
    damage(header);
    return Bytes(BITMAPFILEHEADER{.bfType = 0x4D42}, header, RGBQUAD{.rgbRed = 255}, RGBQUAD{.rgbBlue = 255},
                 DWORD{0x40});
}

void FillRed(HDC dc)
{
    const TGdiObject red{CreateSolidBrush(clRed)};
    const TSelectedObject brush{dc, red.get()};
    Rectangle(dc, 0, 0, 96, 48);
}

AnsiString EnhancedFile()
{
    const RECT inchByHalf{0, 0, 2540, 1270};
    const HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &inchByHalf, nullptr);
    FillRed(dc);
    const TGdiObject metafile{CloseEnhMetaFile(dc)};
    AnsiString file(GetEnhMetaFileBits(metafile.get(), 0, nullptr), '\0');
    GetEnhMetaFileBits(metafile.get(), file.size(), reinterpret_cast<BYTE*>(file.data()));
    return file;
}

AnsiString PlaceableFile()
{
    const HDC dc = CreateMetaFileA(nullptr);
    SetWindowExtEx(dc, 96, 48, nullptr);
    FillRed(dc);
    const HMETAFILE metafile = CloseMetaFile(dc);
    AnsiString records(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
    GetMetaFileBitsEx(metafile, records.size(), records.data());
    DeleteMetaFile(metafile);
    const WORD header[] = {0xCDD7, 0x9AC6, 0, 0, 0, 96, 48, 96, 0, 0, 0};
    return Bytes(header) + records;
}

} // namespace

TEST_CASE("A bitmap file without an offset loads, and a damaged one leaves the picture as it was")
{
    TBitmap bitmap;
    Load(bitmap, PalettedFile());

    std::vector<AnsiString> damaged{
        PalettedFile([](auto& header) { header.biWidth = 10'000; }),
        PalettedFile([](auto& header) { header.biHeight = INT_MIN; }),
        PalettedFile([](auto& header) { header.biClrUsed = 0x4000'0000; }),
        PalettedFile([](auto& header) { header.biSize = 0xFFFF'FFF8; }),
        PalettedFile([](auto& header) { header.biCompression = BI_JPEG; }),
    };
    for (std::size_t size = 1; size < PalettedFile().size(); ++size)
        damaged.push_back(PalettedFile().substr(0, size));
    for (const AnsiString& file : damaged)
        CHECK_THROWS_AS(Load(bitmap, file), EInvalidGraphic);

    CHECK(bitmap.GetSize() == TSize{2, 1});
    CHECK(bitmap.GetCanvas().GetPixel(0, 0) == clRed);
    CHECK(bitmap.GetCanvas().GetPixel(1, 0) == clBlue);
}

TEST_CASE("Both kinds of metafile load with their size and draw; a cut-off one is refused")
{
    for (const AnsiString& file : {EnhancedFile(), PlaceableFile()}) {
        TMetafile metafile;
        Load(metafile, file);
        CHECK(metafile.GetSize() == TSize{ScreenPixelsPerInch(), ScreenPixelsPerInch() / 2});
        TBitmap bitmap;
        bitmap.Assign(metafile);
        CHECK(bitmap.GetCanvas().GetPixel(40, 20) == clRed);
        CHECK_THROWS_AS(Load(metafile, file.substr(0, file.size() - 8)), EInvalidGraphic);
    }
}
