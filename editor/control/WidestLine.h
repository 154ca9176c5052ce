// The width of a text's widest line, kept so that typing seldom needs a look at all the others.
#pragma once

#include "editor/text/EditSource.h"

class TWidestLine
{
public:
    // These lines have changed.
    void UpdateLines(int first, int last) { pending_.Widen({first, last}); }
    // In columns.
    int GetWidth(const TCustomRizoEditSource& source);

private:
    void UpdateMaxLine(const TCustomRizoEditSource& source);

    TIndexRange pending_;
    int line_ = -1; // unknown
    int width_ = 0;
};
