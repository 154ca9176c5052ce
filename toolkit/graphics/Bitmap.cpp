#include "toolkit/graphics/Bitmap.h"

#include "toolkit/core/Publish.h"
#include "toolkit/graphics/RawRecord.h"

#include <cstdlib>

namespace {

constexpr WORD kFileSignature = 0x4D42; // "BM"
constexpr int kMaxSide = 0x4000;
constexpr int kMaxPaletteBits = 8;
constexpr WORD kSavedBits = 24;

Exception MissingPicture(std::string_view name)
{
    return Exception{Format("Изображение %s не найдено в ресурсах", name)};
}

TRect WholeOf(TSize size)
{
    return {0, 0, size.Width, size.Height};
}

// Null for an empty size.
TGdiObject<HBITMAP> MakeBitmap(TSize size, const std::function<void(HDC)>& paint)
{
    if (WholeOf(size).IsEmpty())
        return {};
    TGdiObject bitmap{CreateCompatibleBitmap(TWindowDC{}.get(), size.Width, size.Height)};
    const TGdiObject dc{CreateCompatibleDC(nullptr)};
    if (!bitmap || !dc)
        throw Exception{"Недостаточно памяти для изображения"};
    const TSelectedObject selected{dc.get(), bitmap.get()};
    // With the white brush: WHITENESS would set the unused byte of a pixel too, which then matches no colour.
    PatBlt(dc.get(), 0, 0, size.Width, size.Height, PATCOPY);
    paint(dc.get());
    return bitmap;
}

std::uint64_t PixelBytes(const BITMAPINFOHEADER& header)
{
    if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8)
        return header.biSizeImage;
    const std::uint64_t rowBytes = (std::uint64_t{header.biBitCount} * header.biWidth + 31) / 32 * 4;
    return rowBytes * std::abs(header.biHeight);
}

// The header with the colour masks and the palette that follow it.
std::uint64_t InfoBytes(const BITMAPINFOHEADER& header)
{
    const bool fullPalette = header.biClrUsed == 0 && header.biBitCount <= kMaxPaletteBits;
    const std::uint64_t colors = fullPalette ? 1U << header.biBitCount : header.biClrUsed;
    const DWORD withMasks = sizeof header + (header.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0);
    return std::max(header.biSize, withMasks) + colors * sizeof(RGBQUAD);
}

// A few compressed bytes can claim any size. Beyond a modest one, the runs must be enough to fill it.
bool IsSizeCredible(const BITMAPINFOHEADER& header)
{
    constexpr std::uint64_t kModestPixelCount = 1 << 20;
    constexpr std::uint64_t kMostPixelsPerByte = 128;
    const std::uint64_t pixels = static_cast<std::uint64_t>(header.biWidth) * std::abs(header.biHeight);
    return pixels <= std::max(kModestPixelCount, PixelBytes(header) * kMostPixelsPerByte);
}

bool IsSupported(const BITMAPINFOHEADER& header)
{
    return header.biSize >= sizeof header && header.biCompression <= BI_BITFIELDS && header.biBitCount > 0 &&
           header.biWidth > 0 && header.biWidth <= kMaxSide && header.biHeight != 0 && header.biHeight >= -kMaxSide &&
           header.biHeight <= kMaxSide;
}

} // namespace

PUBLISH(TBitmap, TGraphic, PROPERTY(Data), SETTER(ResourceName, LoadFromResourceName))

void TBitmap::Assign(const TPersistent& source)
{
    const auto* graphic = dynamic_cast<const TGraphic*>(&source);
    if (graphic == nullptr) {
        TGraphic::Assign(source);
        return;
    }
    const TSize size = graphic->GetSize();
    Adopt(MakeBitmap(size, [&](HDC dc) { graphic->Draw(dc, WholeOf(size)); }), size);
}

void TBitmap::SetSize(TSize size)
{
    size = {std::max(size.Width, 0), std::max(size.Height, 0)};
    if (size != size_)
        Adopt(MakeBitmap(size, [this](HDC dc) { Draw(dc, WholeOf(size_)); }), size);
}

void TBitmap::Draw(HDC dc, const TRect& rect) const
{
    if (dc_)
        CopyPixels(dc, rect, dc_.get(), WholeOf(size_));
}

void TBitmap::LoadFromStream(TStream& stream)
{
    const AnsiString file = stream.ReadToEnd();
    if (file.empty()) {
        SetSize({});
        return;
    }
    const auto fileHeader = ReadRecord<BITMAPFILEHEADER>(file);
    // A copy, because the system wants the record aligned.
    const AnsiString dib = file.substr(sizeof fileHeader);
    const auto header = ReadRecord<BITMAPINFOHEADER>(dib);
    if (fileHeader.bfType != kFileSignature || !IsSupported(header) || !IsSizeCredible(header))
        throw EInvalidGraphic{};

    // A file that leaves the offset out has its pixels right behind the palette.
    const std::uint64_t pixelsAt =
        std::max<std::uint64_t>(fileHeader.bfOffBits, sizeof fileHeader + InfoBytes(header)) - sizeof fileHeader;
    if (pixelsAt + PixelBytes(header) > dib.size())
        throw EInvalidGraphic{};

    const TSize size{header.biWidth, std::abs(header.biHeight)};
    const auto paint = [&](HDC dc) {
        if (StretchDIBits(dc, 0, 0, size.Width, size.Height, 0, 0, size.Width, size.Height, dib.data() + pixelsAt,
                          reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS, SRCCOPY) == 0)
            throw EInvalidGraphic{};
    };
    Adopt(MakeBitmap(size, paint), size);
}

void TBitmap::SaveToStream(TStream& stream) const
{
    if (IsEmpty())
        return;
    BITMAPINFO info{{sizeof info.bmiHeader, size_.Width, size_.Height, 1, kSavedBits}};
    AnsiString pixels(static_cast<std::size_t>(PixelBytes(info.bmiHeader)), '\0');
    GetDIBits(TWindowDC{}.get(), CopyHandle().get(), 0, size_.Height, pixels.data(), &info, DIB_RGB_COLORS);

    constexpr DWORD kPixelsAt = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER fileHeader{
        .bfType = kFileSignature, .bfSize = kPixelsAt + pixels.size(), .bfOffBits = kPixelsAt};
    stream.Write(&fileHeader, sizeof fileHeader);
    stream.Write(&info.bmiHeader, sizeof info.bmiHeader);
    stream.WriteText(pixels);
}

void TBitmap::LoadFromResourceName(std::string_view name)
{
    TGdiObject bitmap{LoadBitmapA(GetModuleHandleA(nullptr), AnsiString{name}.c_str())};
    BITMAP info{};
    if (!bitmap || GetObjectA(bitmap.get(), sizeof info, &info) == 0)
        throw MissingPicture(name);
    Adopt(std::move(bitmap), {info.bmWidth, info.bmHeight});
}

void TBitmap::CheckResourceName(std::string_view name)
{
    if (FindResourceA(nullptr, AnsiString{name}.c_str(), RT_BITMAP) == nullptr)
        throw MissingPicture(name);
}

TGdiObject<HBITMAP> TBitmap::CopyHandle() const
{
    return MakeBitmap(size_, [this](HDC dc) { Draw(dc, WholeOf(size_)); });
}

AnsiString TBitmap::GetData() const
{
    TMemoryStream stream;
    SaveToStream(stream);
    return stream.GetBytes();
}

void TBitmap::SetData(std::string_view file)
{
    TMemoryStream stream{file};
    LoadFromStream(stream);
}

void TBitmap::Adopt(TGdiObject<HBITMAP> bitmap, TSize size)
{
    canvas_.SetHandle(nullptr);
    dc_ = TGdiObject{bitmap ? CreateCompatibleDC(nullptr) : nullptr};
    bitmap_ = std::move(bitmap);
    size_ = size;
    if (dc_)
        SelectObject(dc_.get(), bitmap_.get());
    canvas_.SetHandle(dc_.get());
    OnChange(this);
}
