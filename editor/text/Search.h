// Finding a text in a list of lines. A match never spans lines, and blanks at the end of a line are not searched.
#pragma once

#include "toolkit/core/Geometry.h"
#include "toolkit/core/Set.h"
#include "toolkit/core/StringList.h"

#include <functional>
#include <string_view>

enum TRizoSearchParam { srpCaseSensitive, srpWholeWords, srpForward };
using TRizoSearchParams = TSet<TRizoSearchParam>;

// Searches one line from the 1-based pos, and on success gives the start of the match in pos and its length in len.
using TRizoMatcher = std::function<bool(std::string_view line, int& pos, bool forward, int& len)>;

namespace Rizostrings {

// Finds the first match that starts at or after pos, or backward the last that ends at or before it; X counts from 1
// and Y from 0. A matcher decides by itself what matches, and is also asked at the place after a line's last
// character, which is all that an empty line has. On success pos is the start of the match and len its length; on
// failure pos stays.
bool SearchInStrings(std::string_view text, const TStrings& strings, TRizoSearchParams params,
                     const TCharSet& delimiters, TPoint& pos, int& len, const TRizoMatcher& matcher = {});

} // namespace Rizostrings
