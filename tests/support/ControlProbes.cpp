#include "tests/support/ControlProbes.h"

#include "toolkit/system/Win32Geometry.h"

namespace {

HTREEITEM NextItem(TTreeView& tree, UINT which, HTREEITEM item = nullptr)
{
    return reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(item)));
}

// The tree keeps its node's address in each item, which is how the item is found among those not folded away.
HTREEITEM ItemOf(TTreeView& tree, const TTreeNode& node)
{
    for (HTREEITEM item = NextItem(tree, TVGN_ROOT); item != nullptr; item = NextItem(tree, TVGN_NEXTVISIBLE, item)) {
        TVITEMA data{.mask = TVIF_PARAM, .hItem = item};
        if (tree.Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data)) != 0 &&
            data.lParam == reinterpret_cast<LPARAM>(&node))
            return item;
    }
    return nullptr;
}

} // namespace

void MakeVisible(TListView& list, const TListItem& item)
{
    list.Send(LVM_ENSUREVISIBLE, item.GetIndex(), FALSE);
}

TRect NodeRect(TTreeView& tree, const TTreeNode& node)
{
    const HTREEITEM item = ItemOf(tree, node);
    // The message takes the item where it is going to put the rectangle.
    RECT rect{.left = reinterpret_cast<LONG>(item)};
    return item != nullptr && tree.Send(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) != 0 ? FromWin32(rect)
                                                                                                     : TRect{};
}
