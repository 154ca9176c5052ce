// What a control asks of the input method editor (IME) for as long as it has the focus.
#pragma once

#include "toolkit/core/Guards.h"

#include <windows.h>

#include <imm.h>

#include <cstdint>
#include <string_view>

// A closed editor lets the keys through until the user opens it; a disabled one can't be opened.
enum TImeMode : std::uint8_t { imUnchanged, imDisabled, imClosed, imOpen };

// Its end gives the user back the keyboard layout and the state of the editor that it found.
class TInputMethodScope : NonCopyable
{
public:
    // `name` is the description of an installed editor. With any other the keyboard layout stays.
    TInputMethodScope(HWND window, TImeMode mode, std::string_view name);
    ~TInputMethodScope();

private:
    HWND window_;
    TImeMode mode_;
    HKL formerLayout_ = nullptr;
    HIMC formerContext_ = nullptr;
    bool wasOpen_ = false;
};
