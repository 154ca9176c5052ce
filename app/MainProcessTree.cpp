// The process tree: after each pass every listed process has exactly one node, under its parent's.
//
// A node can't change its parent. When a process has to move, say because its parent has ended, it gets a new node,
// and so, in turn, does everything below it. The old ones are swept away with those of the ended processes.
#include "app/FamilyTree.h"
#include "app/MainForm.h"
#include "toolkit/controls/TreeView.h"

namespace {

bool IsInUse(const TTreeNode& node)
{
    return node.Data != nullptr && TProcessTable::IsMatched(*static_cast<const TMyProcess*>(node.Data));
}

std::vector<TRelative> RelativesOf(const std::vector<TProcessRow*>& rows)
{
    std::vector<TRelative> relatives;
    relatives.reserve(rows.size());
    for (const TProcessRow* row : rows)
        relatives.push_back({row->Process.pid, row->Process.ParentPid, row->Process.CreateStamp});
    return relatives;
}

} // namespace

struct TMainForm::TNodeMove
{
    TTreeNode* From;
    TTreeNode* To;
};

void TMainForm::RefreshTree()
{
    const UpdateGuard update{*ProcessTree};
    const std::vector<TProcessRow*>& rows = processes_.GetMatched();
    std::vector<TNodeMove> moves;
    for (const auto& [process, parent] : ArrangeTree(RelativesOf(rows)))
        AddProcessToTree(parent ? rows[*parent]->Node : nullptr, *rows[process], moves);
    // Not before now: a node without children can't be expanded.
    for (const TNodeMove& move : moves)
        FinishMove(move);
    DeleteUnusedNodes();
}

void TMainForm::AddProcessToTree(TTreeNode* root, TProcessRow& row, std::vector<TNodeMove>& moves)
{
    TTreeNode* const former = row.Node;
    if (former != nullptr && former->GetParent() == root)
        return;
    row.Node = ProcessTree->AddChild(root, row.Process.ProcessName, &row.Process);
    if (former != nullptr)
        moves.push_back({former, row.Node});
}

void TMainForm::FinishMove(const TNodeMove& move)
{
    move.To->SetExpanded(move.From->GetExpanded());
    if (ProcessTree->GetSelected() == move.From) {
        // The selected process is still the same one, so there is nothing to tell.
        const ValueGuard quiet{ProcessTree->OnChange, nullptr};
        ProcessTree->SetSelected(move.To);
    }
    move.From->Data = nullptr;
}

void TMainForm::DeleteUnusedNodes()
{
    std::vector<TTreeNode*> branches;
    for (TTreeNode* node = ProcessTree->GetFirstNode(); node != nullptr; node = node->GetNext()) {
        if (!IsInUse(*node) && (node->GetParent() == nullptr || IsInUse(*node->GetParent())))
            branches.push_back(node);
    }
    for (TTreeNode* branch : branches)
        ProcessTree->Delete(branch);
}

void TMainForm::ExpandTree()
{
    ProcessTree->FullExpand();
}
