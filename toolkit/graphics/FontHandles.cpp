// The program's font handles. It uses a few dozen fonts at most, so each is made once and kept.
#include "toolkit/graphics/Font.h"
#include "toolkit/graphics/GdiObject.h"

#include <vector>

static_assert(kRussianCharset == RUSSIAN_CHARSET);

namespace {

struct TKnownFont
{
    TFontData Data;
    TGdiObject<HFONT> Handle;
};

bool LookAlike(const TFontData& a, const TFontData& b)
{
    return a.Height == b.Height && a.Style == b.Style && a.Pitch == b.Pitch && a.Charset == b.Charset &&
           a.Name == b.Name;
}

// Where the face is not installed, the system chooses its stand-in by this: a typewriter face must stay one.
BYTE PitchAndFamily(const TFontData& data)
{
    if (data.Pitch == fpVariable)
        return VARIABLE_PITCH;
    return data.Pitch == fpFixed || StartsWithText(data.Name, "Courier") ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH;
}

TGdiObject<HFONT> MakeFont(const TFontData& data)
{
    LOGFONTA font{.lfHeight = data.Height,
                  .lfWeight = data.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
                  .lfItalic = data.Style.Contains(fsItalic),
                  .lfUnderline = data.Style.Contains(fsUnderline),
                  .lfStrikeOut = data.Style.Contains(fsStrikeOut),
                  .lfCharSet = data.Charset,
                  .lfPitchAndFamily = PitchAndFamily(data)};
    data.Name.copy(font.lfFaceName, LF_FACESIZE - 1);
    return TGdiObject{CreateFontIndirectA(&font)};
}

} // namespace

HFONT TFont::GetHandle() const
{
    static std::vector<TKnownFont> fonts;
    for (const TKnownFont& known : fonts) {
        if (LookAlike(known.Data, GetData()))
            return known.Handle.get();
    }
    TGdiObject<HFONT> handle = MakeFont(GetData());
    if (!handle)
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts.push_back({GetData(), std::move(handle)});
    return fonts.back().Handle.get();
}
