// The numbers of the hidden lines in ascending order, by which real and visible line numbers are
// converted in logarithmic time.
#pragma once

#include "editor/base/SortedList.h"

class TRizoVisibleLinesList : public TRizoSortedList<int>
{
public:
    // The index of the last entry that is at most the key (below it, when strict), or -1. In visible
    // mode an entry counts as the number of visible lines above it.
    int FindNear(int key, bool visibleMode, bool strict) const;

    // Moves every entry greater than the line by delta.
    void LineChanged(int line, int delta);

    // Hides or shows the lines first to last in one pass over the list.
    void SetHidden(int first, int last, bool hidden);
};
