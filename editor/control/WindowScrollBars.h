// The two scroll bars of a window, which are the system's plain ones unless they have been made flat.
#pragma once

#include <windows.h>

class TWindowScrollBars
{
public:
    // Where the common controls have no flat bars, they stay plain.
    void MakeFlat(HWND window);
    // Before the window is destroyed.
    void MakePlain();
    bool AreFlat() const { return flatWindow_ != nullptr; }

    // `bar` is SB_HORZ or SB_VERT. Without a window they give zeros and do nothing.
    SCROLLINFO Read(HWND window, int bar) const;
    void Write(HWND window, int bar, SCROLLINFO info) const;

private:
    HWND flatWindow_ = nullptr;
};
