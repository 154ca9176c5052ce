// Scrolling reuses pixels, so whatever repeats, such as dashes, hatches and waves, must move with the text and not
// begin anew wherever painting happens to begin.
#pragma once

// A whole number of periods of each of them.
inline constexpr int kPatternLength = 24;

// A pixel shortly before `position` at which a pattern that runs through `origin` begins again.
constexpr int PatternStart(int origin, int position)
{
    return position - kPatternLength - (position - origin) % kPatternLength;
}
