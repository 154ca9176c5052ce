#include "toolkit/graphics/Metafile.h"

#include "toolkit/graphics/Font.h"
#include "toolkit/graphics/RawRecord.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr int kHundredthsOfMmPerInch = 2540;

struct [[gnu::packed]] TPlaceableHeader
{
    DWORD Key;
    WORD Handle;
    SHORT Left, Top, Right, Bottom;
    WORD UnitsPerInch;
    DWORD Reserved;
    WORD Checksum;
};
static_assert(sizeof(TPlaceableHeader) == 22);

TSize Scaled(TSize size, int numerator, int denominator)
{
    return {MulDiv(size.Width, numerator, denominator), MulDiv(size.Height, numerator, denominator)};
}

const BYTE* AsBytes(std::string_view data)
{
    return reinterpret_cast<const BYTE*>(data.data());
}

} // namespace

void TMetafile::LoadFromStream(TStream& stream)
{
    const AnsiString file = stream.ReadToEnd();
    if (ReadRecord<DWORD>(file) == kPlaceableKey)
        LoadPlaceable(file);
    else
        LoadEnhanced(file);
}

void TMetafile::Draw(HDC dc, const TRect& rect) const
{
    const RECT area = ToWin32(rect);
    if (metafile_)
        PlayEnhMetaFile(dc, metafile_.get(), &area);
}

void TMetafile::LoadPlaceable(std::string_view file)
{
    const auto header = ReadRecord<TPlaceableHeader>(file);
    const AnsiString records{file.substr(sizeof header)};
    if (header.UnitsPerInch == 0 || ReadRecord<METAHEADER>(records).mtSize > records.size() / sizeof(WORD))
        throw EInvalidGraphic{};

    const TSize units{header.Right - header.Left, header.Bottom - header.Top};
    const TSize extent = Scaled(units, kHundredthsOfMmPerInch, header.UnitsPerInch);
    const METAFILEPICT picture{MM_ANISOTROPIC, extent.Width, extent.Height};
    Adopt(SetWinMetaFileBits(records.size(), AsBytes(records), nullptr, &picture),
          Scaled(units, ScreenPixelsPerInch(), header.UnitsPerInch));
}

void TMetafile::LoadEnhanced(std::string_view file)
{
    // The later fields of the header are optional.
    struct THeaderStart
    {
        EMR Record;
        RECT Bounds;
        RECT Frame;
        DWORD Signature;
        DWORD Version;
        DWORD Bytes;
    };
    const auto header = ReadRecord<THeaderStart>(file);
    if (header.Signature != ENHMETA_SIGNATURE || header.Bytes > file.size())
        throw EInvalidGraphic{};
    Adopt(SetEnhMetaFileBits(header.Bytes, AsBytes(file)),
          Scaled(FromWin32(header.Frame).Size(), ScreenPixelsPerInch(), kHundredthsOfMmPerInch));
}

void TMetafile::Adopt(HENHMETAFILE metafile, TSize size)
{
    if (metafile == nullptr)
        throw EInvalidGraphic{};
    metafile_ = TGdiObject{metafile};
    size_ = size;
    OnChange(this);
}
