// Components: persistent objects with a name and an owner, which destroys those that are still there when it goes.
//
// Free() is the way to end one: it marks the component and all that it owns as being destroyed, and runs
// BeforeDestruction while the object is still whole. A local or a member may simply go out of scope.
#pragma once

#include "toolkit/core/Event.h"
#include "toolkit/core/Persistent.h"

#include <memory>
#include <string_view>
#include <vector>

enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent
{
    PUBLISHED

public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    void Free();

    // A new component that this one owns.
    template <class T, class... Args>
    T* CreateOwned(Args&&... args)
    {
        return new T(this, std::forward<Args>(args)...);
    }

    TComponent* GetOwner() const { return owner_; }
    // In the order of their creation.
    const std::vector<TComponent*>& GetComponents() const { return components_; }
    // Case is ignored. Null when there is none.
    TComponent* FindComponent(std::string_view name) const;

    const AnsiString& GetName() const { return name_; }
    // Throws Exception if another component of the owner has that name.
    void SetName(std::string_view name);

    // From its creation by a reader until just before Loaded.
    bool IsLoading() const { return loading_; }
    bool IsDestroying() const { return destroying_; }

    // Components of one owner hear of each other's coming and going anyway; this makes any other hear of this one's
    // end. It works both ways.
    void FreeNotification(TComponent* listener);
    void RemoveFreeNotification(TComponent* listener);
    // Only the TComponent part of `component` is alive: compare the pointer, no more. Call the inherited one.
    virtual void Notification(TComponent* component, TOperation operation);

    int Tag = 0;

protected:
    // All of the description has been read: children exist, references and handlers are set.
    virtual void Loaded() {}
    // The component within whose braces this one is described. Called before its properties are read.
    virtual void SetParentComponent(TComponent* /*parent*/) {}
    // Must not throw.
    virtual void BeforeDestruction() {}

    // For a destructor that needs these done before its own work.
    void Destroying();
    void DestroyComponents();

private:
    friend class TComponentLoader;
    template <class T>
    friend class TWatched;

    const std::shared_ptr<const void>& LifeToken() const;

    TComponent* owner_;
    AnsiString name_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> listeners_;
    mutable std::shared_ptr<const void> lifeToken_;
    bool loading_ = false;
    bool destroying_ = false;
};

// A pointer that turns null when its component is gone: for use across a call to a handler that may destroy it.
template <class T>
class TWatched
{
public:
    TWatched() = default;
    TWatched(T* component) : component_{component}
    {
        if (component != nullptr)
            life_ = static_cast<const TComponent*>(component)->LifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : component_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* component_ = nullptr;
    std::weak_ptr<const void> life_;
};
