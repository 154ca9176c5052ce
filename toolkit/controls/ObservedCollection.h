// A collection that tells its control of every change: of one item, or with null of any number.
#pragma once

#include "toolkit/core/Collection.h"
#include "toolkit/core/Event.h"

template <class Item>
class TObservedCollection : public TCollectionOf<Item>
{
public:
    explicit TObservedCollection(TEvent<Item*> changed) : changed_{std::move(changed)} {}

protected:
    void Update(TCollectionItem* item) override { changed_(static_cast<Item*>(item)); }

private:
    TEvent<Item*> changed_;
};
