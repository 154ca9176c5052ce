// How areas are filled. A brush is a plain value: the canvas that fills with it makes the system's object.
#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/DrawingTool.h"

enum TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};

struct TBrushData
{
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    bool operator==(const TBrushData&) const = default;
};

class TBrush : public TDrawingTool<TBrushData>
{
    PUBLISHED

public:
    TColor GetColor() const { return GetData().Color; }
    void SetColor(TColor color) { Set(&TBrushData::Color, color); }
    TBrushStyle GetStyle() const { return GetData().Style; }
    void SetStyle(TBrushStyle style) { Set(&TBrushData::Style, style); }
};
