#include "tests/support/SampleComponents.h"
#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

namespace {

class TListener : public TComponent
{
public:
    using TComponent::TComponent;

    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove)
            OnRemove(component);
    }

    TEvent<TComponent*> OnRemove;
    TEvent<> OnBeforeDestruction;

protected:
    void BeforeDestruction() override { OnBeforeDestruction(); }
};

class TCountingCollection : public TCollectionOf<TSampleItem>
{
public:
    int Updates = 0;

protected:
    void Update(TCollectionItem* /*item*/) override { ++Updates; }
};

} // namespace

TEST_CASE("an owner is told of its end while it is whole, then takes its components with it")
{
    auto* owner = new TListener{nullptr};
    const TWatched child = owner->CreateOwned<TListener>();
    AnsiString order;
    owner->OnBeforeDestruction = [&] { order += child->IsDestroying() ? "owner " : "too early "; };
    child->OnBeforeDestruction = [&] { order += "child"; };
    owner->Free();
    CHECK(order == "owner child");
    CHECK_FALSE(child);
}

TEST_CASE("siblings hear of a removal once, strangers only if they asked")
{
    TComponent owner{nullptr};
    TComponent* leaving = owner.CreateOwned<TComponent>();
    TListener sibling{&owner};
    TListener asker{nullptr};
    TListener stranger{nullptr};
    leaving->FreeNotification(&sibling);
    leaving->FreeNotification(&asker);
    leaving->FreeNotification(&asker);
    {
        TListener goneBefore{nullptr};
        leaving->FreeNotification(&goneBefore);
    }
    std::vector<TListener*> told;
    for (TListener* listener : {&sibling, &asker, &stranger})
        listener->OnRemove = [&told, listener](TComponent*) { told.push_back(listener); };
    leaving->Free();
    CHECK(told == std::vector{&asker, &sibling});
    sibling.OnRemove = nullptr;
}

TEST_CASE("a component may answer a removal by destroying others or itself")
{
    TComponent owner{nullptr};
    auto* victim = owner.CreateOwned<TComponent>();
    auto* listener = owner.CreateOwned<TListener>();
    listener->OnRemove = [=](TComponent*) {
        listener->OnRemove = nullptr;
        victim->Free();
        listener->Free();
    };
    owner.CreateOwned<TComponent>()->Free();
    CHECK(owner.GetComponents().empty());
}

TEST_CASE("a collection copies and deletes its items, and an update makes one change")
{
    TCollectionOf<TSampleItem> source;
    source.Add().Text = "a";
    source.Add().Text = "c";
    source.Insert(1).Text = "b";

    TCountingCollection copy;
    copy.Add();
    copy.Updates = 0;
    copy.Assign(source);
    CHECK(copy.Updates == 1);

    copy.Delete(0);
    AnsiString texts;
    for (const TSampleItem& item : copy)
        texts += Format("%d%s", item.GetIndex(), item.Text);
    CHECK(texts == "0b1c");
    CHECK_THROWS_AS(copy[2], EListError);
    CHECK_THROWS_AS(copy.Assign(TStringList{}), EConvertError);
}
