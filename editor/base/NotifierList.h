// The clients that a shared object, such as a parser or an edit source, tells about its changes.
#pragma once

#include "toolkit/core/Event.h"

#include <vector>

class TComponent;
struct TNotifyRecord;

// The sender, and the details of what happened; null says no more than "changed".
using TRizoNotifyEvent = TMethod<TObject*, TNotifyRecord*>;

class TRizoNotifierList
{
public:
    int GetCount() const { return static_cast<int>(items_.size()); }

    // A method that is registered already moves to the end.
    void AddItem(const TRizoNotifyEvent& event);
    void DeleteItem(const TRizoNotifyEvent& event);

    // Calls the clients in the order of their registration. They may register and unregister anyone meanwhile: who
    // has been removed is not called any more, and who has been added waits for the next notification.
    void SendNotification(TObject* sender, TNotifyRecord* record = nullptr) const;

    // Tells the clients that are components, the last one first, that the component is going away.
    void BeforeDestroy(TComponent* component) const;

private:
    bool Contains(const TRizoNotifyEvent& event) const;

    std::vector<TRizoNotifyEvent> items_;
};

namespace Rizoclasses {

inline TRizoNotifierList CreateNotifierList()
{
    return {};
}

} // namespace Rizoclasses
