// The outline of the line store: folds, hidden lines and the visible line numbers.
#include "editor/base/Numbers.h"
#include "editor/text/RizoStrings.h"

#include <algorithm>
#include <utility>

void TRizoStrings::SetHideLines(bool hide)
{
    if (std::exchange(hideLines_, hide) != hide)
        UpdateVisibleLines();
}

void TRizoStrings::UpdateVisibleLines()
{
    hiddenLines_.Clear();
    for (int i = 0; i < lines_.GetCount(); ++i) {
        if (!GetLineVisible(i))
            hiddenLines_.Add(i);
    }
}

void TRizoStrings::SetVisible(int index, bool visible)
{
    if (!Has(index))
        return;
    lines_[index].State.Set(istHidden, !visible);
    const bool joinsOpenFold = !visible && index > 0 && !lines_[index - 1].Hidden && !GetCollapsed(index - 1);
    if (joinsOpenFold)
        return;
    Changing();
    SetLineVisible(index, visible);
    Folded(index);
}

void TRizoStrings::SetExpandedOrCollapsed(int index, bool expanded, bool collapsed)
{
    if (!Has(index))
        return;
    Changing();
    lines_[index].State.Set(istExpanded, expanded);
    lines_[index].State.Set(istCollapsed, collapsed && !expanded);
    UpdateVisible(index);
    Folded(index);
}

int TRizoStrings::ExpandPrev(int index)
{
    for (int head = std::clamp(index, 0, lines_.GetCount()) - 1; head >= 0; --head) {
        if (GetCollapsed(head)) {
            SetExpanded(head, true);
            return head;
        }
    }
    return -1;
}

int TRizoStrings::RealToVisibleLineIndex(int index) const
{
    const int hiddenAbove = hiddenLines_.FindNear(index, false, true) + 1;
    return index - hiddenAbove;
}

int TRizoStrings::VisibleToRealLineIndex(int index) const
{
    const int hiddenAbove = hiddenLines_.FindNear(index, true, false) + 1;
    return SaturatedSum(index, hiddenAbove);
}

void TRizoStrings::ShowLines(int first, int last, bool visible)
{
    if (first > last || !Has(first))
        return;
    for (int i = first; i <= last; ++i)
        lines_[i].Hidden = !visible;
    if (hideLines_)
        hiddenLines_.SetHidden(first, last, !visible);
}

// Shows or hides the lines of a fold as its head says. Nested folds open with it.
void TRizoStrings::UpdateVisible(int head)
{
    const bool show = GetExpanded(head);
    const int level = Read(head + 1).Level;
    int end = head + 1;
    for (; !GetVisible(end) && lines_[end].Level >= level; ++end) {
        if (show && GetCollapsed(end)) {
            lines_[end].State.Exclude(istCollapsed);
            lines_[end].State.Include(istExpanded);
        }
    }
    ShowLines(head + 1, end - 1, show);
}

void TRizoStrings::Folded(int first)
{
    change_.Folded = true;
    LinesUpdated(first, MaxInt);
    Changed();
}
