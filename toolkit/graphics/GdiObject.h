// Owners of GDI resources. Every pen, brush, font, bitmap, device context, metafile, icon and image list of the
// program is held by a TGdiObject, which counts them: the system's own count is not available everywhere.
#pragma once

#include "toolkit/core/Guards.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>

// How many handles are owned at this moment.
int LiveGdiObjects();

// The part of TGdiObject that depends on the kind of handle.
struct TGdiRelease
{
    static void CountNew();

    void operator()(HGDIOBJ object) const;
    void operator()(HDC memoryDC) const;
    void operator()(HENHMETAFILE metafile) const;
    void operator()(HICON icon) const;
    void operator()(HIMAGELIST images) const;
};

template <class Handle>
class TGdiObject
{
public:
    TGdiObject() = default;

    // Takes over the result of a creating call, which may be null.
    explicit TGdiObject(Handle handle) : handle_(handle)
    {
        if (handle)
            TGdiRelease::CountNew();
    }

    Handle get() const { return handle_.get(); }
    void reset() { handle_.reset(); }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    std::unique_ptr<std::remove_pointer_t<Handle>, TGdiRelease> handle_;
};

// The device context of a window's client area, or of the screen, borrowed for a scope.
class TWindowDC : NonCopyable
{
public:
    explicit TWindowDC(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~TWindowDC() { ReleaseDC(window_, dc_); }

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Keeps a pen, brush, font or bitmap selected into a device context for a scope.
class TSelectedObject : NonCopyable
{
public:
    TSelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~TSelectedObject() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Puts back a device context's clipping, origin, colours and selections at the end of a scope.
class TSavedDC : NonCopyable
{
public:
    explicit TSavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~TSavedDC() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};
