// Cuts RTF into braces, text and control words. The blank that ends a control word begins the next text.
#pragma once

#include "editor/syntax/SourceParser.h"

#include <optional>
#include <string_view>

enum TRtfToken { rtGroupOpen = 1, rtGroupClose, rtText, rtControlWord };

class TRizoRtfParser : public TRizoSourceParser
{
public:
    using TRizoSourceParser::TRizoSourceParser;

    int ParseString(int& state, std::string_view line, int& pos) override;
};

// "\fi-360" taken apart.
struct TRtfControlWord
{
    static constexpr int kNoNumber = -1;

    explicit TRtfControlWord(std::string_view token);

    std::string_view Name;
    bool HasParameter = false;
    int Number = kNoNumber; // also for a parameter that is no number
};
