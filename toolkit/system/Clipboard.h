// The clipboard, open for the life of this object. Where it can't be opened it reads as empty and every write fails;
// a failure leaves its reason in the thread's last error.
#pragma once

#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"

#include <windows.h>

class TClipboard : NonCopyable
{
public:
    // The window becomes the clipboard's owner when it is cleared.
    explicit TClipboard(HWND window);
    ~TClipboard();

    static bool HasFormat(UINT format) { return IsClipboardFormatAvailable(format) != FALSE; }

    bool Clear();
    // Adds one format to what is there.
    bool Write(UINT format, std::string_view bytes);
    // The whole block, which may be longer than what was written.
    AnsiString Read(UINT format) const;

    // Replaces all that is there.
    bool SetText(std::string_view text);
    AnsiString GetText() const;

private:
    bool open_;
};
