#include "windows/ListSort.h"

#include "sysinfo/NumberText.h"
#include "toolkit/controls/ListView.h"

void TListSort::Click(int column)
{
    OrderBy = column == LastCol ? -OrderBy : 1;
    LastCol = column;
}

void TListSort::Apply(TListView& list, bool numeric) const
{
    if (LastCol == kUnsorted)
        return;
    list.CustomSort([&](const TListItem& a, const TListItem& b) {
        return OrderBy * MyCompareStr(a.GetText(LastCol).c_str(), b.GetText(LastCol).c_str(), numeric);
    });
}
