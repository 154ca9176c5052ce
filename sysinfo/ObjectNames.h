// The name of a kernel object and of its type, asked through a handle.
#pragma once

#include "sysinfo/NativeRecords.h"
#include "toolkit/system/Handle.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

// Starts with a buffer of `size` bytes and grows it as needed. Empty on failure.
std::wstring QueryObjectText(HANDLE object, OBJECT_INFORMATION_CLASS infoClass, ULONG size);

// The name query blocks for as long as another thread is reading a synchronous pipe, which may be for ever. So a file
// is asked on a thread that we can walk away from: it owns all that it touches, and ends when its answer comes.
class TFileNameQuery
{
public:
    TFileNameQuery(UniqueHandle file, ULONG size);

    // Gives nothing while the answer is still to come; may be called again.
    std::optional<std::wstring> WaitForName(DWORD milliseconds) const;
    bool IsPending() const { return !WaitForName(0); }

private:
    struct TJob;

    static DWORD WINAPI Run(void* share);

    std::shared_ptr<TJob> job_;
    UniqueHandle thread_;
};
