// The bracket around the reading of components: each is loading from Add until Finish calls its Loaded.
#pragma once

#include "toolkit/core/Component.h"

#include <vector>

class TComponentLoader : NonCopyable
{
public:
    explicit TComponentLoader(TComponent& root);
    // After a failure the components are left as they are, but no longer loading.
    ~TComponentLoader();

    void Add(TComponent& component, TComponent& parent);
    // In the order in which they were added, and the root last.
    void Finish();

private:
    std::vector<TWatched<TComponent>> components_;
};
