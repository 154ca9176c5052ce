// What every modal window needs around it: the program's other windows take no input while the scope lasts, and the
// one that was active is active again afterwards.
#pragma once

#include "toolkit/core/Guards.h"

#include <windows.h>

#include <vector>

// The window that a dialog opened now should belong to, so that it stays in front of it.
HWND DialogOwner();

class [[nodiscard]] TModalScope : NonCopyable
{
public:
    // For a dialog of the system, spare its owner: the system disables and enables that one itself.
    explicit TModalScope(HWND spared);
    ~TModalScope();

    // Whether a window of the program would hide an ordinary dialog. Then every window that appears while the scope
    // lasts, such as a dialog of the system, is put on top of all others as well.
    bool CoversTopmostWindow() const { return previous_ != this; }

private:
    static LRESULT CALLBACK RaiseNewWindow(int code, WPARAM wParam, LPARAM lParam);

    std::vector<HWND> disabled_;
    HWND formerActive_;
    std::vector<HWND> appeared_;
    // The scope that raised new windows before this one; this scope itself when it raises none.
    TModalScope* previous_ = this;
    HHOOK hook_ = nullptr;
};
