#include "editor/text/TabStopList.h"

#include "editor/base/Messages.h"
#include "editor/base/Numbers.h"
#include "toolkit/core/Exception.h"
#include "toolkit/core/Strings.h"

#include <algorithm>
#include <cstddef>
#include <utility>

void TTabStopList::SetTabStops(std::string_view text)
{
    std::vector<int> stops;
    for (const AnsiString& item : SplitCommaText(text)) {
        const int stop = StrToInt(item);
        if (stop <= (stops.empty() ? 0 : stops.back()))
            throw Exception{LoadResString(Rizoconsts::SInvalidTabError)};
        stops.push_back(stop);
    }
    if (stops.empty())
        stops.push_back(kDefaultStop);
    text_ = text;
    stops_ = std::move(stops);
}

int TTabStopList::GetStop(int column) const
{
    const int last = stops_.back();
    if (column < last)
        return *std::ranges::upper_bound(stops_, column);
    const int interval = GetInterval();
    return SaturatedSum(column, interval - (column - last) % interval);
}

int TTabStopList::GetPrev(int column) const
{
    const int last = stops_.back();
    if (column > last)
        return column - 1 - (column - 1 - last) % GetInterval();
    const auto next = std::ranges::lower_bound(stops_, column);
    return next == stops_.begin() ? 0 : next[-1];
}

int TTabStopList::IndexToColumn(std::string_view line, int index) const
{
    int column = 0;
    const int inLine = std::clamp(index, 0, Length(line));
    for (const char c : line.substr(0, static_cast<std::size_t>(inLine)))
        column = ColumnAfter(c, column);
    return SaturatedSum(column, index - inLine);
}

int TTabStopList::RealPosToPos(std::string_view line, int index) const
{
    return index < Length(line) ? IndexToColumn(line, index + 1) - 1 : IndexToColumn(line, index);
}

TRealPos TTabStopList::PosToRealPos(std::string_view line, int column) const
{
    int index = 0;
    int start = 0;
    for (const char c : line) {
        if (start >= column)
            break;
        const int next = ColumnAfter(c, start);
        if (column < next)
            return {index, column - start, next - start - 1};
        start = next;
        ++index;
    }
    return {index + (column - start)};
}

std::string TTabStopList::GetRealString(std::string_view line) const
{
    std::string expanded;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        expanded.append(line.substr(0, tab));
        expanded.resize(static_cast<std::size_t>(Get(Length(expanded))), ' ');
        line.remove_prefix(tab + 1);
    }
    expanded.append(line);
    return expanded;
}

int TTabStopList::GetInterval() const
{
    return stops_.size() == 1 ? stops_.back() : stops_.back() - stops_.end()[-2];
}

int TTabStopList::ColumnAfter(char c, int column) const
{
    return c == '\t' ? Get(column) : SaturatedSum(column, 1);
}
