// The vocabulary of keyboard and mouse: modifier sets, buttons, menu shortcuts and caption accelerators.
#pragma once

#include "toolkit/core/Set.h"
#include "toolkit/core/Strings.h"

#include <cstdint>
#include <string_view>

enum TShiftKey : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftKey>;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// Shift, Alt and Ctrl as they stood when the message in hand was sent.
TShiftState KeyboardShiftState();

// The modifiers and buttons of a mouse message, from its MK_* flags.
TShiftState MouseShiftState(unsigned flags);

// A virtual key with its modifiers. The key 0 stands for no shortcut.
struct TShortCut
{
    std::uint16_t Key = 0;
    TShiftState Shift;

    bool operator==(const TShortCut&) const = default;
};

// Reads "Ctrl+S", "Ctrl+Shift+Alt+Del", "F1" and the like; the empty text is no shortcut. Throws on anything else.
TShortCut TextToShortCut(std::string_view text);
AnsiString ShortCutToText(TShortCut shortCut);

// Whether `key` is the letter that follows "&" in a caption, in either case.
bool IsAccelerator(char key, std::string_view caption);
