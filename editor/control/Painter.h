// The painter measures and draws an editor's text. It works in row points, and in pixels from the corner of a first
// row; the editor adds where that corner lies. A coordinate of MaxInt stays MaxInt.
#pragma once

#include "editor/control/ClassOf.h"
#include "editor/control/Positions.h"
#include "editor/text/RizoStrings.h"
#include "toolkit/graphics/Canvas.h"

#include <optional>
#include <vector>

class TCustomRizoEdit;

// How the characters of one token look.
struct TTokenLook
{
    TColor Color = clNone;
    TColor BkColor = clNone;
    TFontStyles FontStyle;
};

// What a line style does to its line; clNone where it has no say.
struct TLineColors
{
    TColor Color = clNone;
    TColor BackColor = clNone;
};

// What is to be painted of one page, in pixels of the client area. The editor fills it in and the painter completes it.
struct TCustomPainterRecord : TObject
{
    // All of it, and its two parts: the text, whose top the painter moves up to that of a row, and the gutter, which
    // has its full width.
    TRect ClipRect;
    TRect PaintRect;
    TRect GutterRect;
    // Its corner is that of the first cell of the row that the page starts with.
    TRect TextRect;
    int PageStartRow = 0;
    int PageIndex = 0;
    // The background is there already, and only what differs from the editor's colour covers it.
    bool Transparent = false;
    bool NeedSpell = false;
    bool HighlightUrls = false;

    // The row at the top of PaintRect.
    int FirstRow = 0;
};

struct TSimplePainterRecord : TCustomPainterRecord
{
    // The columns of each row that reach into PaintRect: from the first up to, but not including, the last.
    int FirstColumn = 0;
    int LastColumn = 0;
};

class TCustomRizoPainter : public TObject
{
public:
    // How far a slanted or a wide character may reach into the cells beside its own.
    static constexpr int kOverhangColumns = 2;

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
    // The row point at a pixel. Below maxY, unless that is MaxInt, lie only rows that end above it; the first row
    // counts however little of it there is.
    virtual TPoint PixelToTextPoint(TPoint pixel, int firstRow, int maxY) = 0;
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

    virtual TClassOf<TCustomPainterRecord> GetPainterRecordClass() const { return ClassOf<TCustomPainterRecord>; }
    virtual void InitPainterRecord(TCustomPainterRecord& record) = 0;
    // Paints a line from one of its rows on, as far as the record goes. Moves `row` past them and returns their height.
    // This and the next take the canvas with the editor's font, and leave its tools changed.
    virtual int PaintLine(TCanvas& canvas, const TCustomPainterRecord& record, int& row, int top) = 0;
    // Text from the corner of the rectangle and clipped to it. The background, unless clNone, fills the rectangle.
    virtual void PaintCells(TCanvas& canvas, const TRect& rect, std::string_view text, const TTokenLook& look) = 0;

    // The distances between that many characters, for the system's text output; none here.
    virtual const int* GetBuffer(int /*size*/) { return nullptr; }
    virtual void FreeBuffer() { buffer_ = {}; }

protected:
    TCustomRizoEdit& edit_;
    int wrapWidth_ = 0;
    std::vector<int> buffer_;
};

// Gives every character a cell of the same size.
class TRizoPainter : public TCustomRizoPainter
{
public:
    using TCustomRizoPainter::TCustomRizoPainter;

    void FontChanged() override;
    TTokenLook GetFontAndColor(TTokenWord style) override;

    int GetDefaultCharWidth() override { return GetCell().Width; }
    int GetDefaultLineHeight() override { return GetCell().Height; }
    TSize GetCaretSize() override;

    int GetOffsetFromChar(int column) override;
    TPoint TextToPixelPoint(TPoint rowPoint, int firstRow) override;
    TPoint PixelToTextPoint(TPoint pixel, int firstRow, int maxY) override;
    int PixelToRow(int y, int firstRow) override;
    int PixelToTextChar(int row, int x) override;

    TPoint ScrollPageSize(const TRect& rect) override;
    int LinesOnPage(int height) override;
    int GetWrapLenForLine(int line, std::string_view text, int start) override;

    TClassOf<TCustomPainterRecord> GetPainterRecordClass() const override { return ClassOf<TSimplePainterRecord>; }
    void InitPainterRecord(TCustomPainterRecord& record) override;
    int PaintLine(TCanvas& canvas, const TCustomPainterRecord& record, int& row, int top) override;
    void PaintCells(TCanvas& canvas, const TRect& rect, std::string_view text, const TTokenLook& look) override;
    // One cell for each character, at least as many as a run may have.
    const int* GetBuffer(int size) override;

    // The font has no say: every character takes a cell of the editor's font.
    virtual int GetStringWidth(const TFont& font, std::string_view text);
    // Draws the columns of a row that PaintLine's record holds, from the left edge of the rectangle on, in the colours
    // of their runs, and returns the pixel at which they end.
    virtual int PaintString(TCanvas& canvas, const TCustomPainterRecord& record, const TTextRow& row,
                            const TRect& rect);
    virtual int GetWrapLineHeight(int /*row*/) { return GetDefaultLineHeight(); }

private:
    class TLinePainter;

    TSize GetCell();
    int TallestStyle(int height);

    std::optional<TSize> cell_;
    // The line that PaintLine is painting, whose rows PaintString is asked for.
    TLinePainter* line_ = nullptr;
};
