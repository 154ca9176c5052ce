// The four built-in colour schemes. Each has a style for the same thirteen token names, and five colour styles,
// which carry the editor's own colours.
#pragma once

#include "toolkit/graphics/Font.h"

#include <array>
#include <optional>
#include <string_view>

enum TRizoColorMapping : std::uint8_t { cmDefault, cmClassic, cmOcean, cmTwilight };

struct TRizoStyleRecord
{
    std::string_view Name;
    TColor FontColor;
    TColor Color;
    TFontStyles FontStyle;
    std::string_view Description;
};

inline constexpr std::string_view kActiveSelectionStyle = "Active Selection";
inline constexpr std::string_view kInactiveSelectionStyle = "Inactive Selection";
inline constexpr std::string_view kSearchMatchStyle = "Search Match";
inline constexpr std::string_view kDisabledStyle = "Disabled Color";
inline constexpr std::string_view kReadOnlyStyle = "ReadOnly Color";

inline constexpr std::array kColorStyleNames{kActiveSelectionStyle, kInactiveSelectionStyle, kSearchMatchStyle,
                                             kDisabledStyle, kReadOnlyStyle};

// Names are compared without case.
std::optional<TRizoStyleRecord> FindStyleRecord(TRizoColorMapping mapping, std::string_view name);

TColor SchemeBackground(TRizoColorMapping mapping);
