// Tab stops, and the conversion between the characters of a stored line and its display columns.
//
// Columns and indexes count from 0. A tab spans from its column to the next stop; beyond the last
// listed stop the stops repeat at the distance between the last two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The character that is shown at a column.
struct TRealPos
{
    int Index = 0;
    // When the column lies inside a tab's span, past its first column: how far it is from that first
    // column, and how many columns the tab has beyond its first. Both are 0 anywhere else.
    int TabOffset = 0;
    int TabExtra = 0;

    bool InsideTab() const { return TabOffset > 0; }
    bool operator==(const TRealPos&) const = default;
};

class TTabStopList
{
public:
    const std::string& GetTabStops() const { return text_; }

    // Takes rising positive numbers, parted by commas or blanks. Anything else raises an error and
    // leaves the former stops in force.
    void SetTabStops(std::string_view text);

    // The first stop after the column; MaxInt when that lies beyond the range of an int.
    int GetStop(int column) const;
    int Get(int column) const { return GetStop(column); }

    // The last stop before the column, or 0.
    int GetPrev(int column) const;

    // The first column of the character at the index.
    int IndexToColumn(std::string_view line, int index) const;

    // The last column of the character at the index.
    int RealPosToPos(std::string_view line, int index) const;

    TRealPos PosToRealPos(std::string_view line, int column) const;

    // The line with each tab replaced by blanks up to the next stop.
    std::string GetRealString(std::string_view line) const;

private:
    static constexpr int kDefaultStop = 8;

    int GetInterval() const;
    int ColumnAfter(char c, int column) const;

    std::string text_ = std::to_string(kDefaultStop);
    std::vector<int> stops_{kDefaultStop};
};
