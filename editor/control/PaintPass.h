// One painting of a part of an editor, page by page: the desk and the sheet, the gutter, the rows and the lines that
// lie over them. Outside page layout the pages are bands of the window, and the last one goes on below the text.
#pragma once

#include "editor/control/Painter.h"

#include <memory>

class TRizoPage;

class TPaintPass
{
public:
    // `transparent` says that the canvas has the text's background on it already.
    TPaintPass(TCustomRizoEdit& edit, TCanvas& canvas, const TRect& area, bool transparent);

    // All of the area.
    void PaintPages();
    // What the area has of one page, without the desk around it.
    void PaintPage(const TRizoPage& page);

private:
    TRect GetBody(const TRizoPage& page) const;
    std::unique_ptr<TCustomPainterRecord> InitPainter(const TRizoPage& page, const TRect& body) const;
    void PaintDesk(const std::vector<const TRizoPage*>& pages);
    void PaintBody(const TCustomPainterRecord& record);
    void PaintText(const TCustomPainterRecord& record);
    void PaintMargin(const TCustomPainterRecord& record);
    void PaintPageBreak(const TCustomPainterRecord& record);
    void PaintPageNumber(const TRizoPage& page, const TRect& rect);
    void PaintBoundsRect(const TRect& outer, const TRect& inner, TColor color);

    TCustomRizoEdit& edit_;
    TCanvas& canvas_;
    TRect area_;
    bool transparent_;
};
