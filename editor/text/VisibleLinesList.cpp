#include "editor/text/VisibleLinesList.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

int TRizoVisibleLinesList::FindNear(int key, bool visibleMode, bool strict) const
{
    const auto beyond = std::partition_point(begin(), end(), [&](const int& line) {
        const int hiddenAbove = static_cast<int>(&line - &*begin());
        const int value = visibleMode ? line - hiddenAbove : line;
        return strict ? value < key : value <= key;
    });
    return static_cast<int>(beyond - begin()) - 1;
}

void TRizoVisibleLinesList::LineChanged(int line, int delta)
{
    std::for_each(std::upper_bound(begin(), end(), line), end(), [delta](int& entry) { entry += delta; });
}

void TRizoVisibleLinesList::SetHidden(int first, int last, bool hidden)
{
    const auto place = Items().erase(std::lower_bound(begin(), end(), first), std::upper_bound(begin(), end(), last));
    if (hidden) {
        const int count = last - first + 1;
        const auto added = Items().insert(place, static_cast<std::size_t>(count), 0);
        std::iota(added, added + count, first);
    }
}
