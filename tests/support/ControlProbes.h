// Asking the system's list and tree controls for what only tests need to know of them.
#pragma once

#include "toolkit/controls/ListView.h"
#include "toolkit/controls/TreeView.h"

// Scrolls the list as little as it takes to show the whole row.
void MakeVisible(TListView& list, const TListItem& item);

// Of the node's text, in client coordinates; empty while it is folded away.
TRect NodeRect(TTreeView& tree, const TTreeNode& node);
