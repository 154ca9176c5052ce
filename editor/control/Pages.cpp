#include "editor/control/Pages.h"

#include "editor/control/CustomEdit.h"

std::unique_ptr<TCollectionItem> TRizoPages::CreateItem()
{
    auto page = std::make_unique<TRizoPage>();
    page->edit_ = &edit_;
    const bool first = GetCount() == 0;
    if (!first)
        page->paper_ = GetDefault().paper_;
    page->PlaceAfter(first ? nullptr : &GetLast());
    return page;
}

TRizoPage& TRizoPages::Add()
{
    TRizoPage& page = TCollectionOf::Add();
    // A new sheet brings more than its rows.
    if (edit_.PageLayout() && page.GetDeskTop() - edit_.GetWindowLine() <= edit_.GetClientHeight())
        edit_.Invalidate();
    return page;
}

TRizoPage& TRizoPages::GetDefault()
{
    return GetCount() == 0 ? Add() : (*this)[0];
}

TRizoPage& TRizoPages::GetLast()
{
    return GetCount() == 0 ? Add() : (*this)[GetCount() - 1];
}

// The index of the first page that is not above what is looked for, or the count.
int TRizoPages::Find(const TIsAbove& isAbove)
{
    int low = 0;
    for (int high = GetCount(); low < high;) {
        const int middle = low + (high - low) / 2;
        if (isAbove((*this)[middle]))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

TRizoPage& TRizoPages::Reach(const TIsAbove& isAbove)
{
    if (!edit_.NeedPages())
        return GetDefault();
    while (isAbove(GetLast()) && edit_.RowExists(GetLast().GetEndRow()))
        Add();
    // Pages may outlive their text until it has been wrapped to its end.
    int index = std::min(Find(isAbove), GetCount() - 1);
    while (index > 0 && !edit_.RowExists((*this)[index].GetFirstRow()))
        --index;
    return (*this)[index];
}

TRizoPage& TRizoPages::PageOfRow(int row)
{
    return Reach([row](const TRizoPage& page) { return page.GetEndRow() <= row; });
}

TRizoPage& TRizoPages::PageAtDesk(int y)
{
    return Reach([y](const TRizoPage& page) { return page.GetDeskBottom() <= y; });
}

TRizoPage* TRizoPages::PageAfter(const TRizoPage& page)
{
    TRizoPage& next = PageOfRow(page.GetEndRow());
    return next.GetNumber() > page.GetNumber() ? &next : nullptr;
}

const TRizoPage& TRizoPages::PaperOfRow(int row)
{
    const int index = Find([row](const TRizoPage& page) { return page.GetEndRow() <= row; });
    return index < GetCount() ? (*this)[index] : GetDefault();
}

void TRizoPages::CalcPageInternalSize(int index)
{
    for (; index < GetCount(); ++index)
        (*this)[index].PlaceAfter(index > 0 ? &(*this)[index - 1] : nullptr);
}

void TRizoPages::RemoveExtraPages()
{
    // Telling where the text ends must not cost wrapping all of it.
    if (!edit_.NeedPages() || edit_.UnwrappedLineCount() > 0)
        return;
    while (GetCount() > 1 && !edit_.RowExists(GetLast().GetFirstRow())) {
        Delete(GetCount() - 1);
        edit_.Invalidate();
    }
}

TRizoPages::TPageKey TRizoPages::KeyOf(TPoint point, bool byText)
{
    point = {std::max(point.X, 0), std::max(point.Y, 0)};
    if (byText)
        return {edit_.TextToRowPoint(point).Y};
    if (edit_.PageLayout())
        return {Offset(point.Y, edit_.GetWindowLine()), true};
    return {edit_.GetRowAt(point.Y)};
}

int TRizoPages::Order(const TPageKey& key, const TRizoPage& page)
{
    const TSpan span = key.OnDesk ? TSpan{page.GetDeskTop() - page.GetTopGutterHeight(), page.GetDeskBottom()}
                                  : TSpan{page.GetFirstRow(), page.GetEndRow()};
    // A page that covers the whole text has no end.
    if (key.Value < span.Start)
        return -1;
    return key.Value >= span.End && span.End != MaxInt ? 1 : 0;
}

int TRizoPages::ComparePage(TPoint point, bool byText, int index)
{
    return Order(KeyOf(point, byText), (*this)[index]);
}

int TRizoPages::GetPageIndexAt(TPoint point, bool byText)
{
    const TPageKey key = KeyOf(point, byText);
    const TRizoPage& page = Reach([&key](const TRizoPage& candidate) { return Order(key, candidate) > 0; });
    return Order(key, page) == 0 ? page.GetNumber() - 1 : -1;
}

TRizoPage* TRizoPages::GetPageAt(TPoint point, bool byText)
{
    const int index = GetPageIndexAt(point, byText);
    return index >= 0 ? &(*this)[index] : nullptr;
}

void TRizoPages::UpdateEndLine(int index)
{
    (*this)[index].PlaceRows(index > 0 && edit_.NeedPages() ? (*this)[index - 1].GetEndRow() : 0);
}

void TRizoPages::InvalidatePage(const TRizoPage& page)
{
    edit_.InvalidatePixels(page.PageOuterRect(true));
}

void TRizoPages::UpdatePages()
{
    if (!IsUpdating() && edit_.PageLayout() && !edit_.IsDestroying() && !edit_.IsWrapping() &&
        !edit_.GetEditSource().IsUpdating())
        edit_.UpdateScrollBars();
}
