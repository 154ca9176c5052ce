#include "editor/base/StringUtils.h"
#include "editor/rtf/RtfImporter.h"
#include "tests/support/Damage.h"
#include "toolkit/graphics/Graphic.h"

#include <doctest/doctest.h>

#include <windows.h>

namespace {

// Two red pixels in a row, 24 bits each.
constexpr std::string_view kBitmap = "2800000002000000010000000100180000000000080000000000000000000000\r\n"
                                     " 00000000000000000000FF0000FF0000";
// A header, a rectangle and the end mark.
constexpr std::string_view kMetafile = "010009000003130000000000070000000000070000001B040A000A0000000000030000000000";

AnsiString EnhancedMetafile()
{
    const RECT inchByHalf{0, 0, 2540, 1270};
    const HENHMETAFILE metafile = CloseEnhMetaFile(CreateEnhMetaFileA(nullptr, nullptr, &inchByHalf, nullptr));
    AnsiString bytes(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
    GetEnhMetaFileBits(metafile, bytes.size(), reinterpret_cast<BYTE*>(bytes.data()));
    DeleteEnhMetaFile(metafile);
    return Rizoutils::StringToHex(bytes);
}

AnsiString ReadPicture(std::string_view words, std::string_view data)
{
    AnsiString found;
    const auto describe = [&](TObject*, std::string_view, auto*, auto*, const TCustomRizoZidezaObject* object) {
        if (object != nullptr)
            found += Format("%s %dx%d as %dx%d%s", object->Image->ClassName(), object->Image->GetWidth(),
                            object->Image->GetHeight(), object->GetWidth(), object->GetHeight(),
                            object->GetStretch() ? " stretched" : "");
    };
    Rizortfimport::ImportFromRtfString(Format("{\\rtf{\\pict%s %s}}", words, data), describe);
    return found;
}

} // namespace

TEST_CASE("pictures arrive with their own size and the size to show them at")
{
    CHECK(ReadPicture("\\dibitmap0{\\*\\blipuid 12}", kBitmap) == "TBitmap 2x1 as 2x1");
    CHECK(ReadPicture("\\picw10\\picscaley300", kBitmap) == "TBitmap 2x1 as 10x3 stretched");
    CHECK(ReadPicture("\\picw2000000000\\picscalex500", kBitmap) == "TBitmap 2x1 as 2147483647x1 stretched");
    CHECK(ReadPicture("\\wmetafile8\\picw2540\\pich1270", kMetafile) == "TMetafile 96x48 as 96x48");
    CHECK(ReadPicture("\\wmetafile1\\picw20\\pich10\\picscalex50", kMetafile) == "TMetafile 20x10 as 10x10 stretched");
    CHECK(ReadPicture("\\wmetafile1\\picw20", kMetafile).starts_with("TMetafile 20x"));
    CHECK(ReadPicture("\\emfblip\\picw5080", EnhancedMetafile()) == "TMetafile 96x48 as 192x48 stretched");
    CHECK(ReadPicture("\\jpegblip", "FFD8").empty());
    CHECK(ReadPicture("\\dibitmap0", "").empty());
}

TEST_CASE("a picture that is damaged, or claims more than its data holds, is refused")
{
    // Sixteen thousand pixels a side, in two bytes of run-length code.
    constexpr std::string_view kHuge = "28000000803E0000803E0000010008000100000002000000000000000000000001000000"
                                       "00000000000000000001";
    CHECK_THROWS_AS(ReadPicture("\\dibitmap0", kHuge), EInvalidGraphic);

    const std::pair<std::string_view, AnsiString> pictures[] = {{"\\dibitmap0", AnsiString{kBitmap}},
                                                                {"\\wmetafile8\\picw99\\pich99", AnsiString{kMetafile}},
                                                                {"\\emfblip", EnhancedMetafile()}};
    std::mt19937 random{4};
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        const auto& [words, data] = pictures[round % std::size(pictures)];
        try {
            ReadPicture(words, Damaged(data, "0F78", random));
        } catch (const EInvalidGraphic&) {
            ++refused;
        }
    }
    CHECK(refused > 0);
}
