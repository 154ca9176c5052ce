// Dragging the sliders and the indentations of a ruler.
#include "editor/widgets/Ruler.h"
#include "toolkit/controls/Screen.h"

#include <climits>

namespace {

// What is left for the text between two sliders, or two indentations.
constexpr int kMinGap = 40;
constexpr int kMinPageIndent = 2;

template <class Item, class Test>
Item* FindItem(const TRizoRulerItems<Item>& items, Test test)
{
    for (Item& item : items) {
        if (test(item))
            return &item;
    }
    return nullptr;
}

} // namespace

void TRizoRuler::WndProc(TMessage& message)
{
    if (message.Msg == WM_SETCURSOR && ShowSizingCursor()) {
        message.Result = TRUE;
        return;
    }
    const TWatched self{this};
    TCustomControl::WndProc(message);
    // The button's going up will not be seen.
    if (self && message.Msg == WM_CANCELMODE)
        EndDrag();
}

bool TRizoRuler::ShowSizingCursor()
{
    const TRizoRulerItem* item = ItemAt(ScreenToClient(Screen().GetMousePosition()));
    if (dynamic_cast<const TRizoRulerIndentation*>(item) == nullptr || item->Dragging ||
        options_.Contains(roFixedIndents))
        return false;
    ::SetCursor(Screen().CursorHandle(IsVertical() ? crSizeNS : crSizeWE));
    return true;
}

TRizoRulerItem* TRizoRuler::ItemAt(TPoint point) const
{
    if (auto* slider = FindItem(Sliders, [&](auto& item) { return SliderBoundsRect(item).Contains(point); }))
        return slider;
    return FindItem(Indentations, [&](auto& item) { return IndentationHitRect(item).Contains(point); });
}

TRizoRulerItem* TRizoRuler::GetDraggedItem() const
{
    const auto isDragged = [](const TRizoRulerItem& item) { return item.Dragging; };
    if (auto* slider = FindItem(Sliders, isDragged))
        return slider;
    return FindItem(Indentations, isDragged);
}

void TRizoRuler::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (TRizoRulerItem* item = ItemAt({x, y}); item != nullptr && button == mbLeft && GetDraggedItem() == nullptr)
        item->Dragging = true;
    TCustomControl::MouseDown(button, shift, x, y);
}

void TRizoRuler::MouseMove(TShiftState shift, int x, int y)
{
    TRizoRulerItem* item = shift.Contains(ssLeft) ? GetDraggedItem() : nullptr;
    if (auto* slider = dynamic_cast<TRizoRulerSlider*>(item))
        SliderMove(*slider, x);
    else if (item != nullptr && !options_.Contains(roFixedIndents))
        IndentationMove(static_cast<TRizoRulerIndentation&>(*item), IsVertical() ? y : x);
    TCustomControl::MouseMove(shift, x, y);
}

void TRizoRuler::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    const TWatched self{this};
    if (button == mbLeft)
        EndDrag();
    if (self)
        TCustomControl::MouseUp(button, shift, x, y);
}

void TRizoRuler::EndDrag()
{
    MoveGuideLine(std::nullopt);
    if (TRizoRulerItem* item = GetDraggedItem()) {
        // First, because the handler may remove the item.
        item->Dragging = false;
        RulerChanged(this, item);
    }
}

int TRizoRuler::GetMaxLeftIndent() const
{
    int limit = INT_MIN;
    for (const TRizoRulerSlider& slider : Sliders) {
        if (!slider.FromEnd)
            limit = std::max(limit, SliderPos(slider) + kMinGap);
    }
    return limit;
}

int TRizoRuler::GetMinRightIndent() const
{
    int limit = INT_MAX;
    for (const TRizoRulerSlider& slider : Sliders) {
        if (slider.FromEnd)
            limit = std::min(limit, SliderPos(slider) - kMinGap);
    }
    return limit;
}

void TRizoRuler::SliderMove(TRizoRulerSlider& slider, int position)
{
    position = slider.FromEnd ? std::max(position, GetMaxLeftIndent()) : std::min(position, GetMinRightIndent());
    const int distance = GetDiscreteInterval(position - GetOrigin());
    const int former = slider.GetIndent();
    slider.SetIndent(slider.FromEnd ? pageEnd_ - GetRightPageIndent() - GetOrigin() - distance : distance);

    if (TRizoRulerSlider* box = Sliders.Find(rtBottom); box != nullptr && slider.SliderType == rtLeft)
        box->SetIndent(slider.GetIndent());
    if (slider.SliderType == rtBottom) {
        if (TRizoRulerSlider* left = Sliders.Find(rtLeft))
            left->SetIndent(slider.GetIndent());
        if (TRizoRulerSlider* first = Sliders.Find(rtFirst))
            first->SetIndent(first->GetIndent() + slider.GetIndent() - former);
    }
    MoveGuideLine(SliderPos(slider));
}

void TRizoRuler::IndentationMove(TRizoRulerIndentation& indentation, int position)
{
    int indent = indentation.FromEnd ? pageEnd_ - position : position - pageStart_;
    const int opposite = indentation.GetIndex() + (indentation.FromEnd ? -1 : 1);
    if (opposite >= 0 && opposite < Indentations.GetCount())
        indent = std::min(indent, pageEnd_ - pageStart_ - GetPageIndent(opposite) - kMinGap);
    indentation.SetIndent(GetDiscreteInterval(std::max(indent, kMinPageIndent)));
    MoveGuideLine(IndentationPos(indentation));
}

void TRizoRuler::MoveGuideLine(std::optional<int> position)
{
    if (!options_.Contains(roDrawMoveLine))
        position.reset();
    if (position == guideLine_)
        return;
    if (const auto former = std::exchange(guideLine_, position))
        DrawLine(*former);
    if (position)
        DrawLine(*position);
}

// Drawing it again erases it.
void TRizoRuler::DrawLine(int position)
{
    auto* parent = dynamic_cast<TCustomControl*>(GetParent());
    if (parent == nullptr || !parent->HandleAllocated())
        return;
    // What the parent has yet to paint would wipe out a piece of the line.
    parent->Update();
    TCanvas& canvas = parent->GetCanvas();
    const TCanvasState state{canvas};
    // The usual text colour is black, which leaves no trace in pmXor.
    canvas.Pen.SetData({.Color = clWindowText, .Style = psDot, .Mode = pmNotXor});
    canvas.Brush.SetStyle(bsClear);
    const TRect bounds = GetBoundsRect();
    if (IsVertical())
        canvas.Line({bounds.Right, bounds.Top + position}, {parent->GetClientWidth(), bounds.Top + position});
    else
        canvas.Line({bounds.Left + position, bounds.Bottom}, {bounds.Left + position, parent->GetClientHeight()});
}
