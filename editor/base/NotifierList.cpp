#include "editor/base/NotifierList.h"

#include "toolkit/core/Component.h"

#include <algorithm>

void TRizoNotifierList::AddItem(const TRizoNotifyEvent& event)
{
    DeleteItem(event);
    items_.push_back(event);
}

void TRizoNotifierList::DeleteItem(const TRizoNotifyEvent& event)
{
    std::erase(items_, event);
}

void TRizoNotifierList::SendNotification(TObject* sender, TNotifyRecord* record) const
{
    for (const TRizoNotifyEvent& event : std::vector{items_}) {
        if (Contains(event))
            event(sender, record);
    }
}

void TRizoNotifierList::BeforeDestroy(TComponent* component) const
{
    for (const TRizoNotifyEvent& event : std::vector(items_.rbegin(), items_.rend())) {
        if (auto* client = Contains(event) ? dynamic_cast<TComponent*>(event.GetTarget()) : nullptr)
            client->Notification(component, opRemove);
    }
}

bool TRizoNotifierList::Contains(const TRizoNotifyEvent& event) const
{
    return std::ranges::find(items_, event) != items_.end();
}
