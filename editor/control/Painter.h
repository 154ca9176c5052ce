// The painter measures and draws an editor's text. It works in row points, and in pixels from the corner of a first
// row; the editor adds where that corner lies. A coordinate of MaxInt stays MaxInt.
#pragma once

#include "editor/control/Positions.h"
#include "editor/text/RizoStrings.h"
#include "toolkit/graphics/Canvas.h"

#include <optional>

class TCustomRizoEdit;

// How the characters of one token look.
struct TTokenLook
{
    TColor Color = clNone;
    TColor BkColor = clNone;
    TFontStyles FontStyle;
};

class TCustomRizoPainter : public TObject
{
public:
    explicit TCustomRizoPainter(TCustomRizoEdit& edit) : edit_{edit} {}

    // The editor's font, or a style of its parser, has changed.
    virtual void FontChanged() {}
    virtual TTokenLook GetFontAndColor(TTokenWord style) = 0;

    virtual int GetDefaultCharWidth() = 0;
    virtual int GetDefaultLineHeight() = 0;
    virtual int GetCharWidth(int /*line*/, int /*column*/) { return GetDefaultCharWidth(); }
    virtual int GetLineHeight(const TTextRow& /*row*/) { return GetDefaultLineHeight(); }
    virtual int GetTopLineHeight() { return GetDefaultLineHeight(); }
    virtual TSize GetCaretSize() = 0;

    virtual int GetOffsetFromChar(int column) = 0;
    virtual TPoint TextToPixelPoint(TPoint rowPoint, int firstRow) = 0;
    // The row at a height, which may lie above the first row, and the column at a width.
    virtual int PixelToRow(int y, int firstRow) = 0;
    virtual int PixelToTextChar(int row, int x) = 0;

    // The whole columns (X) and rows (Y) in a rectangle; -1 for an extent that is empty.
    virtual TPoint ScrollPageSize(const TRect& rect) = 0;
    // One at least, or paging would never end.
    virtual int LinesOnPage(int height) = 0;
    virtual void InitWordWrap(int wrapWidth, const TCharSet& /*delimiters*/) { wrapWidth_ = wrapWidth; }
    // How many characters fit on the row that starts at a column.
    virtual int GetWrapLenForLine(int line, std::string_view text, int start) = 0;

protected:
    TCustomRizoEdit& edit_;
    int wrapWidth_ = 0;
};

// Gives every character a cell of the same size.
class TRizoPainter : public TCustomRizoPainter
{
public:
    using TCustomRizoPainter::TCustomRizoPainter;

    void FontChanged() override { cell_.reset(); }
    TTokenLook GetFontAndColor(TTokenWord style) override;

    int GetDefaultCharWidth() override { return GetCell().Width; }
    int GetDefaultLineHeight() override { return GetCell().Height; }
    TSize GetCaretSize() override;

    int GetOffsetFromChar(int column) override;
    TPoint TextToPixelPoint(TPoint rowPoint, int firstRow) override;
    int PixelToRow(int y, int firstRow) override;
    int PixelToTextChar(int row, int x) override;

    TPoint ScrollPageSize(const TRect& rect) override;
    int LinesOnPage(int height) override;
    int GetWrapLenForLine(int line, std::string_view text, int start) override;

private:
    TSize GetCell();
    int TallestStyle(int height);

    std::optional<TSize> cell_;
};
