#include "editor/rtf/RtfPicture.h"

#include "editor/base/StringUtils.h"

#ifdef _WIN32
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Metafile.h"
#endif

#include <algorithm>
#include <cstdint>
#include <vector>

using Rizoutils::ScaleRounded;

namespace {

constexpr int kPixelMapping = 1;
constexpr int kHundredthsOfMmPerInch = 2540;

// The headers are made of 16-bit words, the low one of a longer number first.
using THeaderWords = std::vector<int>;

AnsiString ToBytes(const THeaderWords& words)
{
    AnsiString bytes;
    for (const int word : words)
        bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
    return bytes;
}

THeaderWords PlaceableHeader(int width, int height)
{
    constexpr int kKeyLow = 0xCDD7;
    constexpr int kKeyHigh = 0x9AC6;
    const int right = std::min(width, INT16_MAX);
    const int bottom = std::min(height, INT16_MAX);
    // The key, a handle, the bounding box, its units per inch, a reserved number and the checksum.
    THeaderWords words{kKeyLow, kKeyHigh, 0, 0, 0, right, bottom, Rizortf::kPixelsPerInch, 0, 0};
    int checksum = 0;
    for (const int word : words)
        checksum ^= word;
    words.push_back(checksum);
    return words;
}

THeaderWords BitmapFileHeader(int dataSize)
{
    constexpr int kSignature = 0x4D42; // "BM"
    constexpr int kHeaderSize = 14;
    const int fileSize = dataSize + kHeaderSize;
    return {kSignature, fileSize, fileSize >> 16, 0, 0, 0, 0};
}

// The readers need Windows; elsewhere every picture is passed over.
std::unique_ptr<TGraphic> CreateReader([[maybe_unused]] TRtfPictureWord kind)
{
#ifdef _WIN32
    if (kind == pwEmfblip || kind == pwWmetafile)
        return std::make_unique<TMetafile>();
    if (kind == pwDibitmap || kind == pwWbitmap)
        return std::make_unique<TBitmap>();
#endif
    return nullptr;
}

} // namespace

void TRtfPicture::ApplyWord(TRtfPictureWord word, int number)
{
    switch (word) {
    case pwPicw: size_.Width = number; break;
    case pwPich: size_.Height = number; break;
    case pwPicscalex: scale_.Width = number; break;
    case pwPicscaley: scale_.Height = number; break;
    case pwPicscaled: // a picture is always stretched to its size
    case pwUnknown: break;
    case pwWmetafile: mappingMode_ = number; [[fallthrough]];
    default: kind_ = word;
    }
}

std::unique_ptr<TGraphic> TRtfPicture::Load() const
{
    const AnsiString data = Rizoutils::HexToString(hexData_);
    TMemoryStream file{FileHeader(Length(data)) + data};
    auto picture = data.empty() ? nullptr : CreateReader(kind_);
    if (picture)
        picture->LoadFromStream(file);
    return picture;
}

void TRtfPicture::Describe(TCustomRizoZidezaObject& object, TGraphic& picture) const
{
    const TSize size{ToPixels(size_.Width).value_or(picture.GetWidth()),
                     ToPixels(size_.Height).value_or(picture.GetHeight())};
    object.SetWidth(ScaleRounded(size.Width, scale_.Width, kFullScale));
    object.SetHeight(ScaleRounded(size.Height, scale_.Height, kFullScale));
    object.SetStretch(scale_.Width != kFullScale || TSize{object.GetWidth(), object.GetHeight()} != picture.GetSize());
    object.Image = &picture;
}

std::optional<int> TRtfPicture::ToPixels(int side) const
{
    if (side < 0)
        return std::nullopt;
    const bool metric = kind_ == pwEmfblip || (kind_ == pwWmetafile && mappingMode_ != kPixelMapping);
    return metric ? ScaleRounded(side, Rizortf::kPixelsPerInch, kHundredthsOfMmPerInch) : side;
}

AnsiString TRtfPicture::FileHeader(int dataSize) const
{
    if (kind_ == pwWmetafile)
        return ToBytes(PlaceableHeader(ToPixels(size_.Width).value_or(0), ToPixels(size_.Height).value_or(0)));
    return kind_ == pwEmfblip ? AnsiString{} : ToBytes(BitmapFileHeader(dataSize));
}
