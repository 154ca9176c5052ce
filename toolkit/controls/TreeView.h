// A tree of texts, which the user can't edit.
//
// The nodes live here and are mirrored in the system's control while there is one. Reading the tree and setting an
// unchanged text cost no messages, and nothing here recurses, so a tree may be as deep as it is large.
#pragma once

#include "toolkit/controls/SystemControl.h"

#include <list>

class TTreeView;

class TTreeNode : NonCopyable
{
public:
    const AnsiString& GetText() const { return text_; }
    void SetText(std::string_view text);

    // Each is null where there is none.
    TTreeNode* GetParent() const { return parent_->parent_ != nullptr ? parent_ : nullptr; }
    TTreeNode* GetFirstChild() const { return firstChild_; }
    TTreeNode* GetNextSibling() const { return next_; }
    // From top to bottom, as if all were expanded.
    TTreeNode* GetNext() const;

    bool GetExpanded() const;
    void SetExpanded(bool expanded);

    // The program's own.
    void* Data = nullptr;

private:
    friend class TTreeView;

    explicit TTreeNode(TTreeView& tree) : tree_{tree} {}

    TTreeView& tree_;
    AnsiString text_;
    TTreeNode* parent_ = nullptr;
    TTreeNode* firstChild_ = nullptr;
    TTreeNode* lastChild_ = nullptr;
    TTreeNode* previous_ = nullptr;
    TTreeNode* next_ = nullptr;
    std::list<std::unique_ptr<TTreeNode>>::iterator place_;
    HTREEITEM item_ = nullptr;
    // Of account only while there is no window.
    bool expanded_ = false;
};

class TTreeView : public TFieldControl
{
    PUBLISHED

public:
    explicit TTreeView(TComponent* owner);

    int GetCount() const { return static_cast<int>(nodes_.size()); }
    TTreeNode* GetFirstNode() const { return root_.firstChild_; }
    // A new last child, or with null a new last node of the top level. It keeps its address until it is deleted.
    TTreeNode* AddChild(TTreeNode* parent, std::string_view text, void* data = nullptr);
    // With all below it. If the selected node is among them, nothing is selected from then on.
    void Delete(TTreeNode* node);
    void Clear();
    void FullExpand();

    // They nest; use UpdateGuard. An update that adds and deletes nothing redraws nothing.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    TTreeNode* GetSelected() const { return selected_; }
    void SetSelected(TTreeNode* node);

    // Places, in client coordinates.
    TTreeNode* GetNodeAt(int x, int y) const;

    int GetIndent() const { return indent_; }
    void SetIndent(int indent);

    // (sender, the node that is selected now, or null), whoever changed it.
    TEvent<TObject*, TTreeNode*> OnChange;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    LRESULT ReflectedNotify(NMHDR& header) override;
    HBRUSH ReflectedCtlColor(HDC /*dc*/) override { return nullptr; }

private:
    friend class TTreeNode;

    void HoldRedraw();
    void InsertAllItems();
    void InsertItem(TTreeNode& node);
    void DeleteLeaf(TTreeNode& node);

    // Owns the nodes, in no order that matters.
    std::list<std::unique_ptr<TTreeNode>> nodes_;
    // The unseen parent of the top level.
    TTreeNode root_{*this};
    TTreeNode* selected_ = nullptr;
    int indent_ = 19;
    int updateCount_ = 0;
    bool redrawHeld_ = false;
    // The window is being told, so what it reports is an echo.
    bool telling_ = false;
};
