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

    // Whether one of the disabled windows would hide an ordinary dialog.
    bool CoversTopmostWindow() const;

private:
    std::vector<HWND> disabled_;
    HWND formerActive_;
};
