#include "toolkit/controls/DrawGrid.h"

#include "toolkit/core/Publish.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

constexpr UINT kUsualWheelRows = 3;

int Clamped(std::int64_t value, int max)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, max));
}

} // namespace

PUBLISH(TDrawGrid, TCustomControl, PROPERTY(ColCount), PROPERTY(RowCount), PROPERTY(DefaultColWidth),
        PROPERTY(DefaultRowHeight), SETTER(ColWidth, SetColWidth), FIELD(OnDrawCell), FIELD(OnSelectCell))

TDrawGrid::TDrawGrid(TComponent* owner) : TCustomControl{owner}
{
    SetBounds(0, 0, 320, 120);
    SetColor(clWindow);
    SetTabStop(true);
}

void TDrawGrid::SetColCount(int count)
{
    colCount_ = std::max(count, 1);
    LayoutChanged();
}

void TDrawGrid::SetRowCount(int count)
{
    rowCount_ = std::max(count, 1);
    LayoutChanged();
}

void TDrawGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = std::max(width, 1);
    LayoutChanged();
}

void TDrawGrid::SetDefaultRowHeight(int height)
{
    rowHeight_ = std::max(height, 1);
    LayoutChanged();
}

int TDrawGrid::GetColWidth(int col) const
{
    const auto own = colWidths_.find(col);
    return own != colWidths_.end() ? own->second : defaultColWidth_;
}

void TDrawGrid::SetColWidth(int col, int width)
{
    colWidths_[col] = std::max(width, 1);
    LayoutChanged();
}

void TDrawGrid::SelectCell(int col, int row)
{
    const TPoint cell = NearestCell(col, row);
    if (cell != current_) {
        const TWatched<TDrawGrid> self{this};
        bool allowed = true;
        OnSelectCell(this, cell.X, cell.Y, allowed);
        if (!self || !allowed)
            return;
        InvalidateCell(std::exchange(current_, cell));
        InvalidateCell(current_);
    }
    ScrollTo({std::clamp(origin_.X, FirstColToShow(cell.X), cell.X),
              std::clamp(origin_.Y, cell.Y - GetVisibleRowCount() + 1, cell.Y)});
}

int TDrawGrid::GetVisibleRowCount() const
{
    return std::max(GetClientHeight() / rowHeight_, 1);
}

TRect TDrawGrid::CellRect(int col, int row) const
{
    if (col < origin_.X || row < origin_.Y || row - origin_.Y > GetVisibleRowCount())
        return {};
    int left = 0;
    for (int before = origin_.X; before < col; ++before)
        left += GetColWidth(before);
    return TRect::FromBounds(left, (row - origin_.Y) * rowHeight_, GetColWidth(col), rowHeight_);
}

void TDrawGrid::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS | (message.WParam == VK_RETURN ? DLGC_WANTALLKEYS : 0); return;
    case WM_HSCROLL: ScrollTo({ScrollTarget(SB_HORZ, LOWORD(message.WParam)), origin_.Y}); return;
    case WM_VSCROLL: ScrollTo({origin_.X, ScrollTarget(SB_VERT, LOWORD(message.WParam))}); return;
    case WM_MOUSEWHEEL: TurnWheel(GET_WHEEL_DELTA_WPARAM(message.WParam)); return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateCell(current_); break;
    default: break;
    }
    TCustomControl::WndProc(message);
}

void TDrawGrid::CreateParams(TCreateParams& params) const
{
    TCustomControl::CreateParams(params);
    AddBorder(params);
}

void TDrawGrid::CreateWnd()
{
    TCustomControl::CreateWnd();
    LayoutChanged();
}

void TDrawGrid::Paint()
{
    const TRect area = GetCanvas().GetClipRect().Intersection(GetClientRect());
    const TPoint first = CellAt(area.Left, area.Top);
    const TPoint last = CellAt(area.Right - 1, area.Bottom - 1);
    for (int row = first.Y; row <= last.Y; ++row) {
        TRect rect = CellRect(first.X, row);
        for (int col = first.X; col <= last.X; ++col) {
            rect.Right = rect.Left + GetColWidth(col);
            PaintCell({col, row}, rect);
            rect.Left = rect.Right;
        }
    }
}

void TDrawGrid::Resize()
{
    LayoutChanged();
    TCustomControl::Resize();
}

void TDrawGrid::KeyDown(WORD& key, TShiftState shift)
{
    const TWatched<TDrawGrid> self{this};
    TCustomControl::KeyDown(key, shift);
    if (!self)
        return;

    std::int64_t col = current_.X;
    std::int64_t row = current_.Y;
    const int page = key == VK_PRIOR ? -GetVisibleRowCount() : GetVisibleRowCount();
    std::int64_t& line = shift.Contains(ssCtrl) ? row : col;
    switch (key) {
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_HOME: line = 0; break;
    case VK_END: line = INT_MAX; break;
    case VK_PRIOR:
    case VK_NEXT:
        row += page;
        SetTopRow(origin_.Y + page);
        break;
    default: return;
    }
    const TPoint cell = NearestCell(col, row);
    SelectCell(cell.X, cell.Y);
}

void TDrawGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const TWatched<TDrawGrid> self{this};
    SetFocus();
    // The second press of a pair acts on the cell that the first has chosen, though that may have scrolled.
    if (self && button == mbLeft && !shift.Contains(ssDouble)) {
        const TPoint cell = CellAt(x, y);
        SelectCell(cell.X, cell.Y);
    }
    if (self)
        TCustomControl::MouseDown(button, shift, x, y);
}

TPoint TDrawGrid::NearestCell(std::int64_t col, std::int64_t row) const
{
    return {Clamped(col, colCount_ - 1), Clamped(row, rowCount_ - 1)};
}

TPoint TDrawGrid::CellAt(int x, int y) const
{
    int col = origin_.X;
    for (int right = GetColWidth(col); right <= x && col < colCount_ - 1; right += GetColWidth(col))
        ++col;
    return NearestCell(col, std::int64_t{origin_.Y} + y / rowHeight_);
}

// The leftmost column from which on all fit, up to and including `lastCol`.
int TDrawGrid::FirstColToShow(int lastCol) const
{
    int col = lastCol;
    for (int room = GetClientWidth() - GetColWidth(col); col > 0 && room >= GetColWidth(col - 1);)
        room -= GetColWidth(--col);
    return col;
}

TPoint TDrawGrid::MaxOrigin() const
{
    return {FirstColToShow(colCount_ - 1), std::max(rowCount_ - GetVisibleRowCount(), 0)};
}

void TDrawGrid::LayoutChanged()
{
    current_ = NearestCell(current_.X, current_.Y);
    // A bar that comes or goes changes the room, and with it the range of the other.
    ShowScrollBars();
    ScrollTo(origin_);
    ShowScrollBars();
    Invalidate();
}

void TDrawGrid::ScrollTo(TPoint origin)
{
    const TPoint max = MaxOrigin();
    origin = {Clamped(origin.X, max.X), Clamped(origin.Y, max.Y)};
    if (std::exchange(origin_, origin) == origin)
        return;
    ShowScrollBars();
    Invalidate();
}

void TDrawGrid::ShowScrollBars()
{
    if (!HandleAllocated())
        return;
    const auto show = [this](int bar, int count, int maxOrigin, int origin) {
        const SCROLLINFO info{.cbSize = sizeof info,
                              .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                              .nMax = count - 1,
                              .nPage = static_cast<UINT>(count - maxOrigin),
                              .nPos = origin};
        SetScrollInfo(WindowHandle(), bar, &info, TRUE);
    };
    show(SB_VERT, rowCount_, MaxOrigin().Y, origin_.Y);
    show(SB_HORZ, colCount_, MaxOrigin().X, origin_.X);
}

// The message has only 16 bits for the thumb's position; the bar itself knows all 32.
int TDrawGrid::ScrollTarget(int bar, WORD request) const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    GetScrollInfo(WindowHandle(), bar, &info);
    const int page = static_cast<int>(info.nPage);
    switch (request) {
    case SB_LINEUP: return info.nPos - 1;
    case SB_LINEDOWN: return info.nPos + 1;
    case SB_PAGEUP: return info.nPos - page;
    case SB_PAGEDOWN: return info.nPos + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return info.nMax;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return info.nTrackPos;
    default: return info.nPos;
    }
}

void TDrawGrid::TurnWheel(int delta)
{
    UINT rowsPerNotch = kUsualWheelRows;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &rowsPerNotch, 0);
    wheelRest_ += delta * static_cast<int>(std::min<UINT>(rowsPerNotch, GetVisibleRowCount()));
    SetTopRow(Clamped(std::int64_t{origin_.Y} - wheelRest_ / WHEEL_DELTA, INT_MAX));
    wheelRest_ %= WHEEL_DELTA;
}

void TDrawGrid::InvalidateCell(TPoint cell)
{
    const RECT rect = ToWin32(CellRect(cell.X, cell.Y));
    if (HandleAllocated())
        InvalidateRect(WindowHandle(), &rect, FALSE);
}

void TDrawGrid::PaintCell(TPoint cell, const TRect& rect)
{
    const bool selected = cell == current_;
    TGridDrawState state;
    state.Set(gdSelected, selected);
    state.Set(gdFocused, selected && Focused());

    TCanvas& canvas = GetCanvas();
    canvas.Font.Assign(GetFont());
    canvas.Brush.SetData({.Color = selected ? clHighlight : GetColor()});
    if (selected) {
        canvas.Font.SetColor(clHighlightText);
        canvas.FillRect(rect);
    }
    OnDrawCell(this, cell.X, cell.Y, rect, state);
    if (state.Contains(gdFocused))
        canvas.DrawFocusRect(rect);
}
