// The description of a font. It is a plain value until its handle is asked for, so it works without a screen.
#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/DrawingTool.h"

struct HFONT__;

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

// One of the system's *_CHARSET numbers.
using TFontCharset = std::uint8_t;
inline constexpr TFontCharset kRussianCharset = 204;

// The defaults are the system's dialog font, at the size that the forms are laid out for.
struct TFontData
{
    AnsiString Name = "MS Shell Dlg 2";
    int Height = -11;
    TFontStyles Style;
    TFontPitch Pitch = fpDefault;
    TFontCharset Charset = kRussianCharset;
    TColor Color = clWindowText;

    bool operator==(const TFontData&) const = default;
};

class TFont : public TDrawingTool<TFontData>
{
    PUBLISHED

public:
    const AnsiString& GetName() const { return GetData().Name; }
    void SetName(std::string_view name) { Set(&TFontData::Name, AnsiString{name}); }
    // In pixels: of the characters when negative, of the whole cell when positive.
    int GetHeight() const { return GetData().Height; }
    void SetHeight(int height) { Set(&TFontData::Height, height); }
    // The height in points, with the opposite sign.
    int GetSize() const;
    void SetSize(int points);
    TFontStyles GetStyle() const { return GetData().Style; }
    void SetStyle(TFontStyles style) { Set(&TFontData::Style, style); }
    TFontPitch GetPitch() const { return GetData().Pitch; }
    void SetPitch(TFontPitch pitch) { Set(&TFontData::Pitch, pitch); }
    TFontCharset GetCharset() const { return GetData().Charset; }
    void SetCharset(TFontCharset charset) { Set(&TFontData::Charset, charset); }
    TColor GetColor() const { return GetData().Color; }
    void SetColor(TColor color) { Set(&TFontData::Color, color); }

    // Fonts that look alike share one HFONT, which lasts as long as the program: it can be handed to a window or
    // used as a key. Windows builds only.
    HFONT__* GetHandle() const;
};

// 96 where there is no screen.
int ScreenPixelsPerInch();
