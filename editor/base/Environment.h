// What the editor library asks of the desktop: the screen, the shell and the system's guess at an encoding.
#pragma once

#include "toolkit/core/Geometry.h"
#include "toolkit/core/Stream.h"

#include <string_view>

namespace Rizoutils {

// Whether the screen has more than 256 colours.
bool UseHiColor();

// The screen's pixels per logical inch.
TPoint DeviceCaps();

// Opens a web or e-mail address with the program that the user has chosen for it.
void UrlJump(std::string_view address);

// Judges by the bytes at the stream's position, and rewinds the stream after reading them.
bool IsStreamUnicode(TStream& stream);

} // namespace Rizoutils
