// Owning handles. Releasing one keeps the thread's last error, so a function that gives up half-way still lets its
// caller show why.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

template <auto Release>
struct Releaser
{
    template <typename Handle>
    void operator()(Handle handle) const
    {
        const DWORD error = GetLastError();
        Release(handle);
        SetLastError(error);
    }
};

template <typename Handle, auto Release>
using UniqueResource = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueHandle = UniqueResource<HANDLE, CloseHandle>;

// For the calls that fail with INVALID_HANDLE_VALUE instead of null.
inline UniqueHandle AdoptFileHandle(HANDLE handle)
{
    return UniqueHandle{handle == INVALID_HANDLE_VALUE ? nullptr : handle};
}
