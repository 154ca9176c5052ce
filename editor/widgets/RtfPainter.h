// Single lines of RTF, as hints and lists show them: each is read once into measured runs, which are then painted.
#pragma once

#include "editor/rtf/RtfImporter.h"
#include "toolkit/graphics/Canvas.h"

#include <deque>

// A run of text in one format. Sizes are in pixels.
struct TRizoRtfInfo
{
    int Width = 0;
    int Height = 0;
    int Ascent = 0;
    TColor BkColor = clNone;
    // clNone where the text names no colour.
    TColor FontColor = clNone;
    TFontStyles Style;
    AnsiString Text;

    // It stands between two columns, and takes room without being drawn.
    bool IsSeparator() const { return Text == "|"; }
};

// As wide as its runs together were when it was read, and as high as the highest.
struct TRizoRtfLine : TObject
{
    int Width = 0;
    int Height = 0;
    int Ascent = 0;
    std::vector<TRizoRtfInfo> Runs;
};

// One font for each combination of face, size, style and colour that has been asked for.
class TRizoRtfFontManager
{
public:
    int IndexOfFont(const TCustomRizoZidezaAttributes& attributes);
    const TFont& operator[](int index) const { return fonts_[index]; }

private:
    std::deque<TFont> fonts_;
};

class TRizoRtfPainter : public TObject
{
public:
    TRizoRtfPainter();

    // For the lines to come, where they name no font.
    void AssignFont(const TFont& font) { importer_.AssignFont(font); }
    // The line lasts until DestroyItems.
    TRizoRtfLine& AddRtfString(std::string_view text);
    void DestroyItems() { lines_.clear(); }
    const std::deque<TRizoRtfLine>& GetLines() const { return lines_; }

    // In the canvas's face and size. Its colour serves for runs that have none, and with `keepColor` for all.
    static void PaintToCanvas(TCanvas& canvas, const TRect& rect, const TRizoRtfLine& line, bool fill, bool keepColor);

private:
    struct TImporter : TRizoRtfImporter
    {
        void AssignFont(const TFont& font) { defaultFont_.Assign(font); }
    };

    void ParseText(TObject* sender, std::string_view text, const TCustomRizoZidezaAttributes* attributes,
                   const TCustomRizoParagraph* paragraph, const TCustomRizoZidezaObject* object);

    std::deque<TRizoRtfLine> lines_;
    TImporter importer_;
    TRizoRtfFontManager fonts_;
};
