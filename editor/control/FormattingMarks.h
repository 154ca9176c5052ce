// A line as it is shown with its blanks, its tabs and its end made visible.
#pragma once

#include "editor/text/TabStopList.h"

// 0 for a mark that is not shown.
struct TFormattingMarks
{
    char Space = 0;
    char Tab = 0;
    char Eol = 0;
};

// Every character stays in the column that it has without the marks.
std::string WithFormattingMarks(std::string_view line, const TTabStopList& tabStops, TFormattingMarks marks);
