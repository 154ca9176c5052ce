#include "toolkit/controls/TreeView.h"

#include "tests/support/ControlProbes.h"
#include "tests/support/GuiFixture.h"

namespace {

struct TTreeFixture : TGuiFixture
{
    AnsiString Texts() const
    {
        AnsiString texts;
        for (const TTreeNode* node = Tree.GetFirstNode(); node != nullptr; node = node->GetNext())
            texts += node->GetText();
        return texts;
    }

    TDescribedForm& Form = MakeForm("F: TDescribedForm { Bounds = 0, 0, 300, 220  T: TTreeView { Align = alClient } }");
    TTreeView& Tree = Form.Find<TTreeView>("T");
};

} // namespace

TEST_CASE_FIXTURE(TTreeFixture, "Deleting the selected node selects no other in its place")
{
    TTreeNode* top = Tree.AddChild(nullptr, "а");
    TTreeNode* middle = Tree.AddChild(top, "б");
    TTreeNode* leaf = Tree.AddChild(middle, "в");
    Tree.AddChild(top, "г");
    Tree.FullExpand();
    ShowActive(Form);
    std::vector<TTreeNode*> changes;
    Tree.OnChange = [&](TObject*, TTreeNode* node) { changes.push_back(node); };

    const TPoint onLeaf = NodeRect(Tree, *leaf).TopLeft() + TPoint{3, 3};
    CHECK(Tree.GetNodeAt(onLeaf.X, onLeaf.Y) == leaf);
    ClickAt(Tree, onLeaf);
    Tree.Delete(middle);
    Tree.AddChild(top, "д");
    CHECK(changes == std::vector<TTreeNode*>{leaf, nullptr});
    CHECK(Tree.Tell(TVM_GETNEXTITEM, TVGN_CARET) == 0);
    CHECK(Texts() == "агд");
    CHECK(Tree.Tell(TVM_GETCOUNT) == 3);
}

TEST_CASE_FIXTURE(TTreeFixture, "A tree keeps what the user has opened and chosen when its window is made anew")
{
    TTreeNode* top = Tree.AddChild(nullptr, "а");
    TTreeNode* child = Tree.AddChild(top, "б");
    Tree.AddChild(child, "в");
    Tree.SetSelected(top);
    ShowActive(Form);
    PressKey(VK_RIGHT);
    PressKey(VK_DOWN);
    Tree.RecreateWnd();
    CHECK(top->GetExpanded());
    CHECK_FALSE(child->GetExpanded());
    CHECK(Tree.GetSelected() == child);

    Tree.Update();
    {
        const UpdateGuard update{Tree};
        top->SetText("а");
    }
    CHECK_FALSE(GetUpdateRect(Tree.WindowHandle(), nullptr, FALSE));
}

TEST_CASE_FIXTURE(TTreeFixture, "A chain 2,000 deep is built, shown and deleted")
{
    ShowActive(Form);
    {
        const UpdateGuard update{Tree};
        TTreeNode* node = nullptr;
        for (int depth = 0; depth < 2000; ++depth)
            node = Tree.AddChild(node, "x");
    }
    Tree.FullExpand();
    Pump();
    CHECK(Tree.Tell(TVM_GETCOUNT) == 2000);
    Tree.Clear();
    CHECK(Tree.GetCount() == 0);
    CHECK(Tree.Tell(TVM_GETCOUNT) == 0);
}
