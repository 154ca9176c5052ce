// Mouse cursors are known by number. The screen maps numbers to handles; positive ones are the program's own.
#pragma once

#include "toolkit/core/NamedValue.h"

#include <cstdint>

enum TCursor : std::int16_t {
    crDefault = 0,
    crArrow = -1,
    crIBeam = -2,
    crSizeNS = -3,
    crSizeWE = -4,
    crHourGlass = -5,
    crDrag = -6,
    crNoDrop = -7,
    crHandPoint = -8,
};

TNamedValues NamesOf(TCursor);
