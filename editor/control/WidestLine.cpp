#include "editor/control/WidestLine.h"

#include <utility>

int TWidestLine::GetWidth(const TCustomRizoEditSource& source)
{
    const TIndexRange changed = std::exchange(pending_, {});
    if (line_ < 0 || changed.First != changed.Last) {
        UpdateMaxLine(source);
    } else if (!changed.IsEmpty()) {
        if (const int width = source.GetLineWidth(changed.First); width >= width_) {
            line_ = changed.First;
            width_ = width;
        } else if (changed.First == line_) {
            UpdateMaxLine(source);
        }
    }
    return width_;
}

void TWidestLine::UpdateMaxLine(const TCustomRizoEditSource& source)
{
    line_ = width_ = 0;
    for (int line = 0, count = source.GetStrings().GetCount(); line < count; ++line) {
        if (const int width = source.GetLineWidth(line); width >= width_) {
            line_ = line;
            width_ = width;
        }
    }
}
