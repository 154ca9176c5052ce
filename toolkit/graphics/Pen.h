// How lines are drawn. A pen is a plain value: the canvas that draws with it makes the system's object.
#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/DrawingTool.h"

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

// Drawing twice in any mode but pmCopy puts back what was there.
enum TPenMode : std::uint8_t { pmCopy, pmNot, pmXor, pmNotXor };

struct TPenData
{
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;

    bool operator==(const TPenData&) const = default;
};

class TPen : public TDrawingTool<TPenData>
{
    PUBLISHED

public:
    TColor GetColor() const { return GetData().Color; }
    void SetColor(TColor color) { Set(&TPenData::Color, color); }
    int GetWidth() const { return GetData().Width; }
    void SetWidth(int width) { Set(&TPenData::Width, width < 0 ? 0 : width); }
    TPenStyle GetStyle() const { return GetData().Style; }
    void SetStyle(TPenStyle style) { Set(&TPenData::Style, style); }
    TPenMode GetMode() const { return GetData().Mode; }
    void SetMode(TPenMode mode) { Set(&TPenData::Mode, mode); }
};
