#include "editor/control/WindowScrollBars.h"

#include <commctrl.h>

#include <utility>

namespace {

// The compiler's import library lacks the entry points of the flat bars.
template <class Function>
Function* FindEntry(const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("comctl32.dll"), name)));
}

#define FLAT_ENTRY(name) FindEntry<decltype(name)>(#name)

// The bars are set after every edit, mostly to what they show already, and drawing one takes longer than the edit.
bool IsShown(const SCROLLINFO& wanted, const SCROLLINFO& shown)
{
    return ((wanted.fMask & SIF_RANGE) == 0 || (wanted.nMin == shown.nMin && wanted.nMax == shown.nMax)) &&
           ((wanted.fMask & SIF_PAGE) == 0 || wanted.nPage == shown.nPage) &&
           ((wanted.fMask & SIF_POS) == 0 || (wanted.nPos == shown.nPos && wanted.nPos == shown.nTrackPos));
}

} // namespace

void TWindowScrollBars::MakeFlat(HWND window)
{
    const auto initialize = FLAT_ENTRY(InitializeFlatSB);
    if (initialize == nullptr || !initialize(window))
        return;
    flatWindow_ = window;
    for (const UINT style : {WSB_PROP_HSTYLE, WSB_PROP_VSTYLE})
        FLAT_ENTRY(FlatSB_SetScrollProp)(window, style, FSB_FLAT_MODE, TRUE);
}

void TWindowScrollBars::MakePlain()
{
    if (AreFlat())
        FLAT_ENTRY(UninitializeFlatSB)(std::exchange(flatWindow_, nullptr));
}

SCROLLINFO TWindowScrollBars::Read(HWND window, int bar) const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    if (window != nullptr)
        (AreFlat() ? FLAT_ENTRY(FlatSB_GetScrollInfo) : GetScrollInfo)(window, bar, &info);
    return info;
}

void TWindowScrollBars::Write(HWND window, int bar, SCROLLINFO info) const
{
    info.cbSize = sizeof info;
    if (AreFlat())
        FLAT_ENTRY(FlatSB_SetScrollInfo)(window, bar, &info, TRUE);
    else if (window != nullptr)
        SetScrollInfo(window, bar, &info, !IsShown(info, Read(window, bar)));
}
