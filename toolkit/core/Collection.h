// Lists of persistent items of one class: columns, panels, styles. The collection makes its items and owns them.
// A bad index is an EListError.
#pragma once

#include "toolkit/core/Persistent.h"

#include <concepts>
#include <memory>
#include <vector>

class TCollection;

class TCollectionItem : public TPersistent
{
public:
    // Null, and the index -1, while the item's constructor runs.
    TCollection* GetCollection() const { return collection_; }
    int GetIndex() const;

    // From an item of the same class, copies what is published.
    void Assign(const TPersistent& source) override;

protected:
    // Has the collection update this item, or all of them.
    void Changed(bool allItems = false);

private:
    friend class TCollection;

    TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent
{
public:
    int GetCount() const { return static_cast<int>(items_.size()); }
    TCollectionItem& ItemAt(int index) const;
    TCollectionItem& AddItem() { return InsertItem(GetCount(), CreateItem()); }
    // For an item of a descendant class, or one that is ready made.
    TCollectionItem& InsertItem(int index, std::unique_ptr<TCollectionItem> item);
    void Delete(int index);
    void Clear();
    void Assign(const TPersistent& source) override;

    // They nest; use UpdateGuard. The end of the outermost updates all items.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool IsUpdating() const { return updateCount_ > 0; }

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;
    // After a change outside an update. `item` is null when more than one may have changed.
    virtual void Update(TCollectionItem* /*item*/) {}
    void Changed(TCollectionItem* item = nullptr);

private:
    friend class TCollectionItem;

    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int updateCount_ = 0;
};

// If Item's constructor needs arguments, override CreateItem.
template <class Item>
class TCollectionOf : public TCollection
{
public:
    struct TIterator
    {
        const TCollectionOf* Collection;
        int Index;

        Item& operator*() const { return (*Collection)[Index]; }
        void operator++() { ++Index; }
        bool operator==(const TIterator&) const = default;
    };

    Item& operator[](int index) const { return static_cast<Item&>(ItemAt(index)); }
    Item& Add() { return static_cast<Item&>(AddItem()); }
    Item& Insert(int index) { return static_cast<Item&>(InsertItem(index, CreateItem())); }
    TIterator begin() const { return {this, 0}; }
    TIterator end() const { return {this, GetCount()}; }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override
    {
        if constexpr (std::default_initializable<Item>)
            return std::make_unique<Item>();
        else
            return nullptr;
    }
};
