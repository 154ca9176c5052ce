// What lies to the left of the text: the gutter with its pictures, the line numbers, the folding buttons and a blank
// strip, in this order.
#pragma once

#include "editor/control/Painter.h"

#include <vector>

struct TGutterImage
{
    int Index = 0; // in Gutter.Images
    TRect Rect;
};

// The pictures of a row in the order in which they are drawn. `strip` is all of the row that lies left of the text.
std::vector<TGutterImage> LayOutGutterImages(TCustomRizoEdit& edit, const TTextRow& row, const TRect& strip);

// Paints beside the text of one page.
class TGutterPainter
{
public:
    TGutterPainter(TCustomRizoEdit& edit, TCanvas& canvas, const TCustomPainterRecord& record);

    // The backgrounds, and then what belongs to each row.
    void PaintGutter();
    void PaintGutterContent();

private:
    bool NeedPaintGutterBrush() const;
    bool IsPlain() const;
    void PaintPicture(const TRect& gutter);
    void PaintLineNumber(const TTextRow& row, const TRect& strip);
    void PaintGutterImage(const TTextRow& row, const TRect& strip);
    void DoFillRect(const TRect& rect);

    TCustomRizoEdit& edit_;
    TCanvas& canvas_;
    const TCustomPainterRecord& record_;
};
