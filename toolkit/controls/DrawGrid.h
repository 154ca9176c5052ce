// A grid of cells that its owner draws, with one current cell. All rows have one height and nothing is kept for a
// row, so there may be as many as an int can count. It scrolls by whole rows and whole columns.
#pragma once

#include "toolkit/controls/CustomControl.h"

#include <map>

enum TGridDrawFlag : std::uint8_t { gdSelected, gdFocused };
using TGridDrawState = TSet<TGridDrawFlag>;

class TDrawGrid : public TCustomControl
{
    PUBLISHED

public:
    explicit TDrawGrid(TComponent* owner);

    // At least 1 each.
    int GetColCount() const { return colCount_; }
    void SetColCount(int count);
    int GetRowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int GetDefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int GetDefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int height);
    int GetColWidth(int col) const;
    void SetColWidth(int col, int width);

    // The current cell. One beyond the grid stands for the nearest; it is scrolled into sight.
    int GetCol() const { return current_.X; }
    int GetRow() const { return current_.Y; }
    void SetCol(int col) { SelectCell(col, GetRow()); }
    void SetRow(int row) { SelectCell(GetCol(), row); }
    void SelectCell(int col, int row);

    // Never so far that room is left empty behind the last row or column.
    int GetTopRow() const { return origin_.Y; }
    void SetTopRow(int row) { ScrollTo({origin_.X, row}); }
    // How many fit whole; at least 1.
    int GetVisibleRowCount() const;

    // In client coordinates; empty for a cell that is out of sight.
    TRect CellRect(int col, int row) const;

    void WndProc(TMessage& message) override;

    // (sender, column, row, rectangle, state). The cell is filled; GetCanvas has the font and the colours for its text.
    TEvent<TObject*, int, int, const TRect&, TGridDrawState> OnDrawCell;
    // (sender, column, row, whether to allow it), before another cell becomes the current one.
    TEvent<TObject*, int, int, bool&> OnSelectCell;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void Paint() override;
    void Resize() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TPoint NearestCell(std::int64_t col, std::int64_t row) const;
    TPoint CellAt(int x, int y) const;
    int FirstColToShow(int lastCol) const;
    TPoint MaxOrigin() const;
    void LayoutChanged();
    void ScrollTo(TPoint origin);
    void ShowScrollBars();
    int ScrollTarget(int bar, WORD request) const;
    void TurnWheel(int delta);
    void InvalidateCell(TPoint cell);
    void PaintCell(TPoint cell, const TRect& rect);

    // A point's X is a column here, and its Y a row.
    TPoint current_;
    TPoint origin_;
    int colCount_ = 1;
    int rowCount_ = 1;
    int defaultColWidth_ = 64;
    int rowHeight_ = 16;
    std::map<int, int> colWidths_;
    // What is left over of turns of the wheel too small for a row.
    int wheelRest_ = 0;
};
