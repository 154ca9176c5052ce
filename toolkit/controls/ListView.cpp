// The list view's rows and their selection. Each change is noted in `pending_` and reaches the window through Flush.
#include "toolkit/controls/ListView.h"

#include "toolkit/core/Publish.h"

PUBLISH(TListColumn, TCollectionItem, PROPERTY(Caption), PROPERTY(Width), PROPERTY(AutoSize), PROPERTY(ImageIndex),
        FIELD(Tag))

void TListColumn::SetCaption(std::string_view caption)
{
    if (std::exchange(caption_, caption) != caption_)
        Changed();
}

void TListColumn::SetWidth(int width)
{
    if (std::exchange(width_, std::max(width, 0)) != width_)
        Changed();
}

void TListColumn::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Changed();
}

void TListColumn::SetImageIndex(int index)
{
    if (std::exchange(imageIndex_, index) != index)
        Changed();
}

const AnsiString& TListItem::GetText(int column) const
{
    static const AnsiString none;
    return column >= 0 && column < std::ssize(texts_) ? texts_[column] : none;
}

bool TListItem::SetText(int column, std::string_view text)
{
    CheckListIndex(column, INT_MAX);
    if (column < std::ssize(texts_) && texts_[column] == text)
        return false;
    // `text` may point into this row.
    AnsiString copy{text};
    if (column >= std::ssize(texts_))
        texts_.resize(column + 1);
    texts_[column] = std::move(copy);
    list_.RowChanged(*this);
    return true;
}

void TListItem::SetSubItemCount(int count)
{
    if (count == GetSubItemCount())
        return;
    texts_.resize(std::max(count, 0) + 1);
    list_.RowChanged(*this);
}

void TListItem::SetImageIndex(int index)
{
    if (std::exchange(imageIndex_, index) != index)
        list_.RowChanged(*this);
}

void TListItem::SetSelected(bool selected)
{
    if (selected == selected_)
        return;
    if (selected && !list_.multiSelect_) {
        list_.SetSelected(this);
        return;
    }
    const UpdateGuard update{list_};
    list_.pending_.Selection = true;
    list_.Select(*this, selected);
}

PUBLISH(TListView, TFieldControl, PROPERTY(Columns), PROPERTY(MultiSelect), PROPERTY(HideSelection),
        PROPERTY(ShowColumnHeaders), PROPERTY(SmallImages), PROPERTY(HeaderImages), FIELD(OnColumnClick),
        FIELD(OnSelectItem), FIELD(OnDeletion))

TListView::TListView(TComponent* owner) : TFieldControl{owner, WC_LISTVIEWA, {250, 150}} {}

TListItem& TListView::GetItem(int index) const
{
    CheckListIndex(index, GetCount());
    return *items_[index];
}

TListItem& TListView::Add(std::string_view caption)
{
    TListItem& item = *items_.emplace_back(std::unique_ptr<TListItem>{new TListItem{*this, GetCount()}});
    item.texts_.front() = caption;
    pending_.Count = true;
    RowChanged(item);
    return item;
}

void TListView::Delete(int index)
{
    CheckListIndex(index, GetCount());
    DeleteRows(index, index, [](const TListItem&) { return true; });
}

void TListView::DeleteIf(const std::function<bool(const TListItem&)>& doomed)
{
    DeleteRows(0, GetCount() - 1, doomed);
}

void TListView::Clear()
{
    pending_.Rewind = true;
    DeleteIf([](const TListItem&) { return true; });
}

// Rows stay where they are until the outermost deletion ends, so a handler may delete more of them.
void TListView::DeleteRows(int first, int last, const std::function<bool(const TListItem&)>& doomed)
{
    const UpdateGuard update{*this};
    ++deletions_;
    const ScopeExit drop{[this] {
        if (--deletions_ == 0)
            DropRetired();
    }};
    for (int index = first; index <= last; ++index) {
        if (TListItem& item = *items_[index]; !item.retired_ && doomed(item))
            Retire(item);
    }
}

void TListView::Retire(TListItem& item)
{
    item.retired_ = true;
    if (focused_ == &item)
        focused_ = nullptr;
    Select(item, false);
    OnDeletion(this, &item);
}

void TListView::DropRetired()
{
    if (std::erase_if(items_, [](const auto& item) { return item->retired_; }) == 0)
        return;
    pending_.Count = true;
    pending_.Selection = true;
    Renumber();
}

void TListView::CustomSort(const TListCompare& compare)
{
    // Sorted apart from the list, which so stays whole if the comparison throws.
    std::vector<TListItem*> order;
    order.reserve(items_.size());
    for (const auto& item : items_)
        order.push_back(item.get());
    std::ranges::stable_sort(order, [&](const TListItem* a, const TListItem* b) { return compare(*a, *b) < 0; });

    std::vector<std::unique_ptr<TListItem>> sorted;
    sorted.reserve(items_.size());
    for (const TListItem* item : order)
        sorted.push_back(std::move(items_[item->index_]));
    items_ = std::move(sorted);

    const UpdateGuard update{*this};
    Renumber();
}

void TListView::Renumber()
{
    for (int index = 0; index < GetCount(); ++index) {
        TListItem& item = *items_[index];
        if (std::exchange(item.index_, index) == index)
            continue;
        pending_.Selection |= item.selected_ || &item == focused_;
        RowChanged(item);
    }
}

void TListView::RowChanged(const TListItem& item)
{
    pending_.FirstRow = std::min(pending_.FirstRow, item.index_);
    pending_.LastRow = std::max(pending_.LastRow, item.index_);
    Flush();
}

void TListView::EndUpdate()
{
    --updateCount_;
    Flush();
}

TListItem* TListView::GetSelected() const
{
    if (selectedCount_ == 0)
        return nullptr;
    if (focused_ != nullptr && focused_->selected_)
        return focused_;
    return std::ranges::find_if(items_, &TListItem::selected_)->get();
}

std::vector<TListItem*> TListView::GetSelection() const
{
    std::vector<TListItem*> selection;
    for (const auto& item : items_) {
        if (item->selected_)
            selection.push_back(item.get());
    }
    return selection;
}

void TListView::SetSelected(TListItem* item)
{
    const UpdateGuard update{*this};
    pending_.Selection = true;
    if (item != nullptr)
        focused_ = item;
    DeselectAllBut(item);
    // A handler that has deleted the row has taken the focus from it too.
    if (item != nullptr && item == focused_)
        Select(*item, true);
}

void TListView::SelectAll()
{
    if (!multiSelect_)
        return;
    const UpdateGuard update{*this};
    pending_.Selection = true;
    for (int index = 0; index < GetCount(); ++index)
        Select(*items_[index], true);
}

void TListView::DeselectAllBut(const TListItem* kept)
{
    for (int index = 0; index < GetCount() && selectedCount_ > 0; ++index) {
        if (items_[index].get() != kept)
            Select(*items_[index], false);
    }
}

void TListView::Select(TListItem& item, bool selected)
{
    if (item.selected_ == selected || (selected && item.retired_))
        return;
    item.selected_ = selected;
    selectedCount_ += selected ? 1 : -1;
    OnSelectItem(this, &item, selected);
}
