// C text of any length, for the benchmarks of the editor.
#pragma once

#include "toolkit/core/Strings.h"

#include <iterator>
#include <string_view>

// Every line ends in CR LF.
inline AnsiString MakeCText(int lineCount)
{
    constexpr std::string_view kFunction[] = {
        "#include <stdio.h>",
        "/* Adds up the weights of the entries,",
        "   and reports those that are too heavy. */",
        "static double Total(const struct Entry* entries, unsigned count)",
        "{",
        "    double sum = 0.5; // the weight of the box",
        "    for (unsigned i = 0; i < count && entries[i].flags != 0x1F; ++i)",
        "        sum += Check(entries[i].weight, 100, \"too heavy: %s\", entries[i].name);",
        "    return sum; }",
        "",
    };
    AnsiString text;
    for (int line = 0; line < lineCount; ++line)
        text.append(kFunction[line % std::ssize(kFunction)]).append(kLineBreak);
    return text;
}
