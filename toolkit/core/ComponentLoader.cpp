#include "toolkit/core/ComponentLoader.h"

TComponentLoader::TComponentLoader(TComponent& root) : components_{&root}
{
    root.loading_ = true;
}

TComponentLoader::~TComponentLoader()
{
    for (const auto& component : components_) {
        if (component)
            component->loading_ = false;
    }
}

void TComponentLoader::Add(TComponent& component, TComponent& parent)
{
    components_.insert(components_.end() - 1, &component);
    component.loading_ = true;
    component.SetParentComponent(&parent);
}

void TComponentLoader::Finish()
{
    for (const auto& component : components_) {
        if (component) {
            component->loading_ = false;
            component->Loaded();
        }
    }
}
