// What the placement library offers to the rest of a program once its first component exists.
#pragma once

#include "toolkit/controls/Cursor.h"

inline constexpr TCursor crHand{14000};
inline constexpr TCursor crDragHand{14001};

// Whether the user's short date format has a year of four digits.
inline bool FourDigitYear = false;

// Loads the cursors and looks at the date format, the first time only.
void StartPlacementLibrary();
