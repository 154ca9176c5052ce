// The list view's dealings with the system's control, which knows the number of rows and which of them are selected,
// and asks for everything else.
#include "toolkit/controls/ListView.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

// Drawing off screen; versions of the control that don't know the style ignore it.
constexpr DWORD kDoubleBuffer = 0x00010000;

constexpr int kAllRows = -1;

void SetRowState(const TListView& list, int row, UINT mask, UINT state)
{
    const LVITEMA item{.state = state, .stateMask = mask};
    list.Tell(LVM_SETITEMSTATE, row, &item);
}

HWND HeaderOf(const TListView& list)
{
    return reinterpret_cast<HWND>(list.Tell(LVM_GETHEADER));
}

bool IsInputMessage(UINT msg)
{
    return msg == WM_KEYDOWN || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_RBUTTONDOWN;
}

} // namespace

TListItem* TListView::GetItemAt(int x, int y) const
{
    LVHITTESTINFO test{.pt = {x, y}};
    const int index = HandleAllocated() ? Tell(LVM_HITTEST, 0, &test) : -1;
    return index >= 0 && index < GetCount() ? items_[index].get() : nullptr;
}

TRect TListView::ItemRect(const TListItem& item)
{
    RECT rect{.left = LVIR_BOUNDS};
    Send(LVM_GETITEMRECT, item.index_, reinterpret_cast<LPARAM>(&rect));
    return FromWin32(rect);
}

void TListView::WndProc(TMessage& message)
{
    if (message.Msg == WM_NOTIFY)
        HeaderChanged(*reinterpret_cast<NMHDR*>(message.LParam));
    else if (message.Msg == WM_SYSCOLORCHANGE)
        ColorChanged();

    const TWatched<TListView> self{this};
    const bool input = IsInputMessage(message.Msg);
    TFieldControl::WndProc(message);
    // Not every version of the control reports every change that the user makes.
    if (self && input)
        ReadSelection(0, -1);
}

void TListView::CreateParams(TCreateParams& params) const
{
    TFieldControl::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN | LVS_REPORT | LVS_OWNERDATA | LVS_SHAREIMAGELISTS |
                    StyleIf(!multiSelect_, LVS_SINGLESEL) | StyleIf(!hideSelection_, LVS_SHOWSELALWAYS) |
                    StyleIf(!showHeaders_, LVS_NOCOLUMNHEADER);
}

void TListView::CreateWnd()
{
    TFieldControl::CreateWnd();
    Tell(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | kDoubleBuffer);
    ColorChanged();
    ShowColumns(nullptr);
    ShowImages();
    pending_ = {.Count = true, .Selection = true};
    Flush();
}

LRESULT TListView::ReflectedNotify(NMHDR& header)
{
    switch (header.code) {
    case LVN_GETDISPINFOA: SupplyCell(reinterpret_cast<NMLVDISPINFOA&>(header).item); break;
    case LVN_ODFINDITEMA:
    case LVN_ODFINDITEMW: return FindByPrefix(header);
    case LVN_COLUMNCLICK: OnColumnClick(this, &columns_[reinterpret_cast<NMLISTVIEW&>(header).iSubItem]); break;
    case LVN_ITEMCHANGED: {
        const int row = reinterpret_cast<NMLISTVIEW&>(header).iItem;
        ReadSelection(std::max(row, 0), row == kAllRows ? GetCount() - 1 : row);
        break;
    }
    case LVN_ODSTATECHANGED: {
        const auto& change = reinterpret_cast<NMLVODSTATECHANGE&>(header);
        ReadSelection(change.iFrom, change.iTo);
        break;
    }
    default: break;
    }
    return 0;
}

void TListView::Resize()
{
    FitAutoSizeColumn();
    TFieldControl::Resize();
}

void TListView::ColorChanged()
{
    TFieldControl::ColorChanged();
    Tell(LVM_SETBKCOLOR, 0, ColorToRGB(GetColor()));
    Tell(LVM_SETTEXTBKCOLOR, 0, ColorToRGB(GetColor()));
}

void TListView::Flush()
{
    if (updateCount_ > 0 || !HandleAllocated())
        return;
    const ValueGuard echo{telling_, true};
    const TPending pending = std::exchange(pending_, {});
    if (pending.Rewind)
        Tell(LVM_ENSUREVISIBLE, 0);
    if (pending.Count)
        ShowCount();
    if (pending.Selection)
        ShowSelection();

    const int top = Tell(LVM_GETTOPINDEX);
    const int first = std::max(pending.FirstRow, top);
    const int last =
        std::min<int>({pending.LastRow, top + static_cast<int>(Tell(LVM_GETCOUNTPERPAGE)), GetCount() - 1});
    if (first <= last)
        Tell(LVM_REDRAWITEMS, first, last);
}

void TListView::ShowCount()
{
    // The control would go on showing the place where rows have gone, so it is scrolled back while they are there.
    const bool shrinks = GetCount() < Tell(LVM_GETITEMCOUNT);
    const int lastTop = std::max<int>(GetCount() - Tell(LVM_GETCOUNTPERPAGE), 0);
    if (shrinks && Tell(LVM_GETTOPINDEX) > lastTop)
        Tell(LVM_ENSUREVISIBLE, lastTop);
    Tell(LVM_SETITEMCOUNT, GetCount(), LVSICF_NOSCROLL | StyleIf(!shrinks, LVSICF_NOINVALIDATEALL));
    FitAutoSizeColumn();
}

void TListView::ShowSelection()
{
    const bool all = multiSelect_ && selectedCount_ == GetCount();
    SetRowState(*this, kAllRows, LVIS_SELECTED, StyleIf(all, LVIS_SELECTED));
    if (!all && selectedCount_ > 0) {
        for (const TListItem* item : GetSelection())
            SetRowState(*this, item->index_, LVIS_SELECTED, LVIS_SELECTED);
    }
    ShowFocus();
}

// Some versions of the control scroll to the row that gets the focus, which would take the user's place in the list
// away at every sort. That is undone, unseen.
void TListView::ShowFocus()
{
    const int focus = focused_ != nullptr ? focused_->index_ : kAllRows;
    if (focus == Tell(LVM_GETNEXTITEM, kAllRows, LVNI_FOCUSED))
        return;
    const int top = Tell(LVM_GETTOPINDEX);
    const bool outOfSight = focused_ != nullptr && (focus < top || focus >= top + Tell(LVM_GETCOUNTPERPAGE));
    const bool holdRedraw = outOfSight && IsWindowVisible(WindowHandle());
    if (holdRedraw)
        Tell(WM_SETREDRAW, FALSE);

    SetRowState(*this, focus, LVIS_FOCUSED, StyleIf(focused_ != nullptr, LVIS_FOCUSED));
    Tell(LVM_SETSELECTIONMARK, 0, focus);
    if (const int drift = Tell(LVM_GETTOPINDEX) - top; drift != 0 && focused_ != nullptr)
        Tell(LVM_SCROLL, 0, -drift * ItemRect(*focused_).Height());

    if (holdRedraw) {
        Tell(WM_SETREDRAW, TRUE);
        Invalidate();
    }
}

void TListView::ShowColumns(TListColumn* changed)
{
    if (!HandleAllocated())
        return;
    const auto show = [this](UINT msg, TListColumn& column) {
        const ValueGuard echo{telling_, true};
        const bool pictured = column.imageIndex_ >= 0;
        const LVCOLUMNA record{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | StyleIf(pictured, LVCF_IMAGE),
                               .fmt = pictured ? LVCFMT_IMAGE | LVCFMT_BITMAP_ON_RIGHT | LVCFMT_COL_HAS_IMAGES : 0,
                               .cx = column.width_,
                               .pszText = column.caption_.data(),
                               .iImage = column.imageIndex_};
        return Tell(msg, column.GetIndex(), &record) != 0;
    };
    if (changed != nullptr) {
        show(LVM_SETCOLUMNA, *changed);
    } else {
        while (Tell(LVM_DELETECOLUMN, columns_.GetCount()) != 0) {
        }
        for (TListColumn& column : columns_) {
            if (!show(LVM_SETCOLUMNA, column))
                show(LVM_INSERTCOLUMNA, column);
        }
        Invalidate();
    }
    FitAutoSizeColumn();
}

void TListView::ShowImages()
{
    if (!HandleAllocated())
        return;
    // Setting the rows' pictures gives them to the header as well, so its own come second.
    Tell(LVM_SETIMAGELIST, LVSIL_SMALL, smallImages_.GetHandle());
    SendMessageA(HeaderOf(*this), HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(headerImages_.GetHandle()));
}

void TListView::FitAutoSizeColumn()
{
    int spare = GetClientWidth();
    TListColumn* filler = nullptr;
    for (TListColumn& column : columns_) {
        if (column.autoSize_ && filler == nullptr)
            filler = &column;
        else
            spare -= column.width_;
    }
    if (filler != nullptr && spare > 0 && std::exchange(filler->width_, spare) != spare)
        Tell(LVM_SETCOLUMNWIDTH, filler->GetIndex(), spare);
}

// The two forms of the notice differ only in the text, which is not read.
void TListView::HeaderChanged(const NMHDR& header)
{
    if (telling_ || (header.code != HDN_ITEMCHANGEDA && header.code != HDN_ITEMCHANGEDW))
        return;
    const auto& change = reinterpret_cast<const NMHEADERA&>(header);
    if (change.pitem != nullptr && (change.pitem->mask & HDI_WIDTH) != 0 && change.iItem < columns_.GetCount())
        columns_[change.iItem].width_ = change.pitem->cxy;
}

void TListView::SupplyCell(LVITEMA& cell) const
{
    // During an update the control may believe in rows that have gone.
    const TListItem* item = cell.iItem >= 0 && cell.iItem < GetCount() ? items_[cell.iItem].get() : nullptr;
    if ((cell.mask & LVIF_TEXT) != 0 && cell.cchTextMax > 0)
        cell.pszText[item != nullptr ? item->GetText(cell.iSubItem).copy(cell.pszText, cell.cchTextMax - 1) : 0] = '\0';
    if ((cell.mask & LVIF_IMAGE) != 0)
        cell.iImage = item != nullptr && item->imageIndex_ >= 0 ? item->imageIndex_ : I_IMAGENONE;
}

// Typing the first letters of a caption leads to its row.
int TListView::FindByPrefix(const NMHDR& header) const
{
    const auto& search = reinterpret_cast<const NMLVFINDITEMA&>(header);
    if ((search.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || search.lvfi.psz == nullptr)
        return -1;
    const AnsiString prefix = header.code == LVN_ODFINDITEMW
                                  ? WideToAnsi(reinterpret_cast<const wchar_t*>(search.lvfi.psz))
                                  : search.lvfi.psz;
    for (int step = 0; step < GetCount(); ++step) {
        const int index = (std::max(search.iStart, 0) + step) % GetCount();
        if (AnsiSameText(std::string_view{items_[index]->GetCaption()}.substr(0, prefix.size()), prefix))
            return index;
    }
    return -1;
}

// The rows from `first` to `last` are the ones reported. If the counts show that there were more, all are looked at.
void TListView::ReadSelection(int first, int last)
{
    if (telling_ || pending_.Count || pending_.Selection || !HandleAllocated())
        return;
    const int focus = Tell(LVM_GETNEXTITEM, kAllRows, LVNI_FOCUSED);
    focused_ = focus >= 0 && focus < GetCount() ? items_[focus].get() : nullptr;

    int expected = selectedCount_;
    for (int row = first; row <= std::min(last, GetCount() - 1); ++row)
        expected += (Tell(LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0 ? 1 : 0) - (items_[row]->selected_ ? 1 : 0);
    if (expected != Tell(LVM_GETSELECTEDCOUNT)) {
        first = 0;
        last = GetCount() - 1;
    }
    if (TakeSelection(first, last, false))
        TakeSelection(first, last, true);
}

// False when a handler has destroyed the list.
bool TListView::TakeSelection(int first, int last, bool selected)
{
    const TWatched<TListView> self{this};
    for (int row = first; self && row <= std::min(last, GetCount() - 1); ++row) {
        if (items_[row]->selected_ != selected && (Tell(LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0) == selected)
            Select(*items_[row], selected);
    }
    return static_cast<bool>(self);
}
