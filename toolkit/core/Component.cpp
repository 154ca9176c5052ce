#include "toolkit/core/Component.h"

#include "toolkit/core/Exception.h"
#include "toolkit/core/Publish.h"

#include <algorithm>

PUBLISH(TComponent, TPersistent, FIELD(Tag).Default(0))

TComponent::TComponent(TComponent* owner) : owner_{owner}
{
    if (owner_ != nullptr) {
        owner_->Notification(this, opInsert);
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent()
{
    Destroying();
    lifeToken_.reset();
    while (!listeners_.empty()) {
        TComponent* listener = listeners_.back();
        RemoveFreeNotification(listener);
        listener->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_ != nullptr) {
        std::erase(owner_->components_, this);
        owner_->Notification(this, opRemove);
    }
}

void TComponent::Free()
{
    Destroying();
    BeforeDestruction();
    delete this;
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    const auto found = std::ranges::find_if(components_, [&](auto* other) { return SameText(other->name_, name); });
    return found != components_.end() ? *found : nullptr;
}

void TComponent::SetName(std::string_view name)
{
    const TComponent* namesake = owner_ != nullptr ? owner_->FindComponent(name) : nullptr;
    if (namesake != nullptr && namesake != this)
        throw Exception{Format("A component named %s already exists", name)};
    name_ = name;
}

void TComponent::FreeNotification(TComponent* listener)
{
    const bool hearsAnyway = listener == this || (owner_ != nullptr && listener->owner_ == owner_);
    if (hearsAnyway || std::ranges::find(listeners_, listener) != listeners_.end())
        return;
    listeners_.push_back(listener);
    listener->listeners_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* listener)
{
    std::erase(listeners_, listener);
    std::erase(listener->listeners_, this);
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // Backwards and by index, as a component may answer by destroying itself or others.
    for (std::size_t left = components_.size(); left > 0; left = std::min(left - 1, components_.size()))
        components_[left - 1]->Notification(component, operation);
}

void TComponent::Destroying()
{
    if (std::exchange(destroying_, true))
        return;
    for (TComponent* component : components_)
        component->Destroying();
}

void TComponent::DestroyComponents()
{
    while (!components_.empty())
        components_.back()->Free();
}

const std::shared_ptr<const void>& TComponent::LifeToken() const
{
    if (!lifeToken_)
        lifeToken_ = std::make_shared<char>();
    return lifeToken_;
}
