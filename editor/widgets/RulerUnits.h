// What the marks of a ruler count.
#pragma once

#include <cstdint>

enum TRizoRulerUnits : std::uint8_t { erMilimeters, erInches, erPixels, erCharacters };
