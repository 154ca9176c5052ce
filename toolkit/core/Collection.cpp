#include "toolkit/core/Collection.h"

#include "toolkit/core/Exception.h"

#include <algorithm>
#include <cassert>

int TCollectionItem::GetIndex() const
{
    if (collection_ == nullptr)
        return -1;
    const auto& items = collection_->items_;
    const auto place = std::ranges::find_if(items, [this](const auto& item) { return item.get() == this; });
    return static_cast<int>(place - items.begin());
}

void TCollectionItem::Assign(const TPersistent& source)
{
    if (typeid(source) == typeid(*this))
        AssignPublished(source);
    else
        TPersistent::Assign(source);
}

void TCollectionItem::Changed(bool allItems)
{
    if (collection_ != nullptr)
        collection_->Changed(allItems ? nullptr : this);
}

TCollectionItem& TCollection::ItemAt(int index) const
{
    CheckListIndex(index, GetCount());
    return *items_[index];
}

TCollectionItem& TCollection::InsertItem(int index, std::unique_ptr<TCollectionItem> item)
{
    assert(item != nullptr);
    CheckListIndex(index, GetCount() + 1);
    TCollectionItem& added = **items_.insert(items_.begin() + index, std::move(item));
    added.collection_ = this;
    Changed();
    return added;
}

void TCollection::Delete(int index)
{
    ItemAt(index).collection_ = nullptr;
    // The item's destructor finds the list in order.
    auto item = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    item.reset();
    Changed();
}

void TCollection::Clear()
{
    if (items_.empty())
        return;
    const UpdateGuard update{*this};
    while (!items_.empty())
        Delete(GetCount() - 1);
}

void TCollection::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCollection*>(&source);
    if (other == nullptr) {
        TPersistent::Assign(source);
    } else if (other != this) {
        const UpdateGuard update{*this};
        Clear();
        for (const auto& item : other->items_)
            AddItem().Assign(*item);
    }
}

void TCollection::EndUpdate()
{
    --updateCount_;
    Changed();
}

void TCollection::Changed(TCollectionItem* item)
{
    if (!IsUpdating())
        Update(item);
}
