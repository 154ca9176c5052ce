// The end of a text that grows in a buffer of fixed size. The text is always terminated; what does not fit is cut off.
#pragma once

#include "toolkit/core/Strings.h"

#include <algorithm>
#include <span>
#include <string_view>

// A plain value: writing through an earlier copy takes back what was written since.
class TTextCursor
{
public:
    // Begins an empty text.
    explicit TTextCursor(std::span<char> buffer) : room_{buffer} { CopyText(room_, ""); }

    bool IsFull() const { return room_.size() <= 1; }

    TTextCursor& operator<<(std::string_view text)
    {
        CopyText(room_, text);
        if (!IsFull())
            room_ = room_.subspan(std::min(text.size(), room_.size() - 1));
        return *this;
    }

private:
    std::span<char> room_; // begins at the terminator
};
