// A window message as window procedures of the toolkit see it.
#pragma once

#include "toolkit/core/Geometry.h"

#include <windows.h>

#include <functional>

struct TMessage
{
    UINT Msg = WM_NULL;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

using TWndMethod = std::function<void(TMessage&)>;

// The position that a mouse message carries. Left of and above the window it is negative.
inline TPoint PointFromLParam(LPARAM lParam)
{
    return {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

inline LPARAM PointToLParam(TPoint point)
{
    return MAKELPARAM(point.X, point.Y);
}
