#include "editor/control/FormattingMarks.h"

#include <algorithm>

std::string WithFormattingMarks(std::string_view line, const TTabStopList& tabStops, TFormattingMarks marks)
{
    std::string shown;
    shown.reserve(line.size() + 1);
    for (const char c : line) {
        if (c != '\t') {
            shown += c == ' ' && marks.Space != 0 ? marks.Space : c;
            continue;
        }
        const int column = static_cast<int>(shown.size());
        const int span = tabStops.Get(column) - column;
        shown.append(span, ' ');
        if (marks.Tab != 0)
            shown[column + std::max(span / 2 - 1, 0)] = marks.Tab;
    }
    if (marks.Eol != 0)
        shown += marks.Eol;
    return shown;
}
