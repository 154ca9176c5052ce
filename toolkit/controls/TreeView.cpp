#include "toolkit/controls/TreeView.h"

#include "toolkit/core/Publish.h"

void TTreeNode::SetText(std::string_view text)
{
    if (text_ == text)
        return;
    text_ = text;
    const TVITEMA item{.mask = TVIF_TEXT, .hItem = item_, .pszText = text_.data()};
    tree_.Tell(TVM_SETITEMA, 0, &item);
}

bool TTreeNode::GetExpanded() const
{
    if (!tree_.HandleAllocated())
        return expanded_;
    TVITEMA item{.mask = TVIF_STATE, .hItem = item_, .stateMask = TVIS_EXPANDED};
    tree_.Tell(TVM_GETITEMA, 0, &item);
    return (item.state & TVIS_EXPANDED) != 0;
}

void TTreeNode::SetExpanded(bool expanded)
{
    if (firstChild_ == nullptr || expanded == GetExpanded())
        return;
    expanded_ = expanded;
    tree_.HoldRedraw();
    tree_.Tell(TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE, item_);
}

TTreeNode* TTreeNode::GetNext() const
{
    if (firstChild_ != nullptr)
        return firstChild_;
    for (const TTreeNode* node = this; node != nullptr; node = node->parent_) {
        if (node->next_ != nullptr)
            return node->next_;
    }
    return nullptr;
}

PUBLISH(TTreeView, TFieldControl, PROPERTY(Indent), FIELD(OnChange))

TTreeView::TTreeView(TComponent* owner) : TFieldControl{owner, WC_TREEVIEWA, {121, 97}} {}

TTreeNode* TTreeView::AddChild(TTreeNode* parent, std::string_view text, void* data)
{
    TTreeNode& node = *nodes_.emplace_front(std::unique_ptr<TTreeNode>{new TTreeNode{*this}});
    node.place_ = nodes_.begin();
    node.text_ = text;
    node.Data = data;
    node.parent_ = parent != nullptr ? parent : &root_;
    node.previous_ = std::exchange(node.parent_->lastChild_, &node);
    (node.previous_ != nullptr ? node.previous_->next_ : node.parent_->firstChild_) = &node;
    InsertItem(node);
    return &node;
}

void TTreeView::Delete(TTreeNode* node)
{
    // The control would move the selection to a neighbour, and the user's next command would hit that.
    bool deselected = false;
    for (const TTreeNode* above = selected_; above != nullptr && !deselected; above = above->parent_)
        deselected = above == node;
    {
        const UpdateGuard update{*this};
        const ValueGuard echo{telling_, true};
        if (deselected) {
            selected_ = nullptr;
            Tell(TVM_SELECTITEM, TVGN_CARET);
        }
        // Leaf by leaf, as the control itself would recurse.
        TTreeNode* const end = node->parent_;
        while (node != end) {
            while (node->firstChild_ != nullptr)
                node = node->firstChild_;
            DeleteLeaf(*std::exchange(node, node->parent_));
        }
    }
    if (deselected)
        OnChange(this, nullptr);
}

void TTreeView::Clear()
{
    const UpdateGuard update{*this};
    while (root_.firstChild_ != nullptr)
        Delete(root_.firstChild_);
}

// The control lays itself out and scrolls for each node that is expanded; filling it anew is much cheaper.
void TTreeView::FullExpand()
{
    for (const auto& node : nodes_)
        node->expanded_ = node->firstChild_ != nullptr;
    if (HandleAllocated())
        InsertAllItems();
}

void TTreeView::EndUpdate()
{
    if (--updateCount_ > 0 || !std::exchange(redrawHeld_, false))
        return;
    Tell(WM_SETREDRAW, TRUE);
    Invalidate();
}

void TTreeView::SetSelected(TTreeNode* node)
{
    if (std::exchange(selected_, node) == node)
        return;
    {
        const ValueGuard echo{telling_, true};
        Tell(TVM_SELECTITEM, TVGN_CARET, node != nullptr ? node->item_ : nullptr);
    }
    OnChange(this, node);
}

TTreeNode* TTreeView::GetNodeAt(int x, int y) const
{
    TVHITTESTINFO test{.pt = {x, y}};
    TVITEMA item{.mask = TVIF_PARAM, .hItem = reinterpret_cast<HTREEITEM>(Tell(TVM_HITTEST, 0, &test))};
    return item.hItem != nullptr && Tell(TVM_GETITEMA, 0, &item) != 0 ? reinterpret_cast<TTreeNode*>(item.lParam)
                                                                      : nullptr;
}

void TTreeView::SetIndent(int indent)
{
    indent_ = indent;
    Tell(TVM_SETINDENT, indent_);
}

void TTreeView::CreateParams(TCreateParams& params) const
{
    TFieldControl::CreateParams(params);
    params.Style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
}

void TTreeView::CreateWnd()
{
    TFieldControl::CreateWnd();
    SetIndent(indent_);
    redrawHeld_ = false;
    InsertAllItems();
}

void TTreeView::DestroyWnd()
{
    for (const auto& node : nodes_)
        node->expanded_ = node->GetExpanded();
    const ValueGuard echo{telling_, true};
    TFieldControl::DestroyWnd();
}

LRESULT TTreeView::ReflectedNotify(NMHDR& header)
{
    if (telling_ || (header.code != TVN_SELCHANGEDA && header.code != TVN_SELCHANGEDW))
        return 0;
    const TVITEMA& item = reinterpret_cast<NMTREEVIEWA&>(header).itemNew;
    TTreeNode* node = item.hItem != nullptr ? reinterpret_cast<TTreeNode*>(item.lParam) : nullptr;
    if (std::exchange(selected_, node) != node)
        OnChange(this, node);
    return 0;
}

// Redrawing goes off at an update's first change, not at its start: turning it on again repaints everything.
void TTreeView::HoldRedraw()
{
    if (updateCount_ > 0 && HandleAllocated() && !std::exchange(redrawHeld_, true))
        Tell(WM_SETREDRAW, FALSE);
}

void TTreeView::InsertAllItems()
{
    const ValueGuard echo{telling_, true};
    {
        const UpdateGuard update{*this};
        HoldRedraw();
        Tell(TVM_SELECTITEM, TVGN_CARET);
        Tell(TVM_DELETEITEM, 0, TVI_ROOT);
        for (TTreeNode* node = GetFirstNode(); node != nullptr; node = node->GetNext())
            InsertItem(*node);
    }
    if (selected_ != nullptr)
        Tell(TVM_SELECTITEM, TVGN_CARET, selected_->item_);
}

void TTreeView::InsertItem(TTreeNode& node)
{
    HoldRedraw();
    TVINSERTSTRUCTA insertion{.hParent = node.parent_ != &root_ ? node.parent_->item_ : TVI_ROOT,
                              .hInsertAfter = TVI_LAST};
    insertion.item = {.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE,
                      .state = StyleIf(node.expanded_, TVIS_EXPANDED),
                      .stateMask = TVIS_EXPANDED,
                      .pszText = node.text_.data(),
                      .lParam = reinterpret_cast<LPARAM>(&node)};
    node.item_ = reinterpret_cast<HTREEITEM>(Tell(TVM_INSERTITEMA, 0, &insertion));
}

void TTreeView::DeleteLeaf(TTreeNode& node)
{
    HoldRedraw();
    // To the control, no item means all of them.
    if (node.item_ != nullptr)
        Tell(TVM_DELETEITEM, 0, node.item_);
    (node.previous_ != nullptr ? node.previous_->next_ : node.parent_->firstChild_) = node.next_;
    (node.next_ != nullptr ? node.next_->previous_ : node.parent_->lastChild_) = node.previous_;
    nodes_.erase(node.place_);
}
