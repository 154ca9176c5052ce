// What the editor's lists have in common.
#pragma once

// Where a search ended: at the item, or where the item would have to be inserted.
struct TListSearch
{
    bool Found = false;
    int Index = 0;

    friend bool operator==(const TListSearch&, const TListSearch&) = default;
};

// The capacity that a full list takes next: small steps at first, then a quarter more.
constexpr int GrownCapacity(int capacity)
{
    constexpr int kTiny = 8;
    constexpr int kSmall = 64;
    return capacity + (capacity <= kTiny ? 4 : capacity <= kSmall ? 16 : capacity / 4);
}
