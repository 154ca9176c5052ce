// How a list is sorted: a click on a column sorts it ascending, and another click on the same one turns it round.
#pragma once

class TListView;

struct TListSort
{
    static constexpr int kUnsorted = -1;

    void Click(int column);
    // Compares the texts of LastCol with MyCompareStr. Does nothing while that is kUnsorted.
    void Apply(TListView& list, bool numeric) const;

    int LastCol = kUnsorted;
    int OrderBy = 1; // -1 is descending
};
