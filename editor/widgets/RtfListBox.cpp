#include "editor/widgets/RtfListBox.h"

#include "editor/widgets/FontManager.h"

#include <numeric>

namespace {

// Calls `visit` with the number of each column, the width of its text and the separator behind it, which the last
// column lacks.
template <class Visitor>
void ForEachColumn(TRizoRtfLine& line, Visitor visit)
{
    std::size_t column = 0;
    int width = 0;
    for (TRizoRtfInfo& run : line.Runs) {
        if (run.IsSeparator())
            visit(column++, std::exchange(width, 0), &run);
        else
            width += run.Width;
    }
    visit(column, width, nullptr);
}

} // namespace

TRizoListBox::TRizoListBox(TComponent* owner) : TListBox{owner, true}
{
    SetBorderStyle(bsNone);
    SetParentFont(false);
    painter_.AssignFont(GetFont());
}

void TRizoListBox::AddRtfString(std::string_view text)
{
    if (GetItems().GetCount() == 0)
        painter_.DestroyItems();
    GetItems().AddObject(text, &painter_.AddRtfString(text));
}

TRizoRtfLine* TRizoListBox::LineOf(int index) const
{
    return dynamic_cast<TRizoRtfLine*>(GetItems().GetObjectAt(index));
}

int TRizoListBox::AdjustColumns()
{
    const auto forEachCell = [this](auto visit) {
        for (int index = 0, count = GetItems().GetCount(); index < count; ++index) {
            if (TRizoRtfLine* line = LineOf(index))
                ForEachColumn(*line, visit);
        }
    };
    const int separatorWidth = Rizofontman::GetWidth(GetFont().GetHandle(), "|");

    std::vector<int> widths;
    forEachCell([&](std::size_t column, int width, const TRizoRtfInfo* /*separator*/) {
        widths.resize(std::max(widths.size(), column + 1));
        widths[column] = std::max(widths[column], width + (column > 0 ? separatorWidth : 0));
    });
    forEachCell([&](std::size_t column, int width, TRizoRtfInfo* separator) {
        if (separator != nullptr)
            separator->Width = widths[column] - width;
    });
    Invalidate();
    return std::accumulate(widths.begin(), widths.end(), 0);
}

int TRizoListBox::GetItemHeight() const
{
    const TRizoFontInfo& metrics = Rizofontman::GetFontInfo(GetFont().GetHandle());
    return metrics.Ascent + metrics.Descent;
}

void TRizoListBox::DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state)
{
    if (const TRizoRtfLine* line = LineOf(index))
        TRizoRtfPainter::PaintToCanvas(canvas, rect, *line, true, state.Contains(odSelected));
    else
        TListBox::DrawItem(canvas, index, rect, state);
}

// The items were measured in the former font.
void TRizoListBox::FontChanged()
{
    painter_.AssignFont(GetFont());
    for (int index = 0, count = GetItems().GetCount(); index < count; ++index) {
        if (LineOf(index) != nullptr)
            GetItems().PutObjectAt(index, &painter_.AddRtfString(GetItems().Get(index)));
    }
    TListBox::FontChanged();
}
