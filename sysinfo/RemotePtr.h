// Typed pointers into another process, and the strings that they may point at.
#pragma once

#include "sysinfo/ProcessMemory.h"

#include <windows.h>

#include <optional>
#include <string>

namespace DebugSys {

// Every use reads the value anew into a local copy.
template <class T>
class CRemotePtr
{
public:
    CRemotePtr(HANDLE process, DWORD address) : process_{process}, address_{address} {}

    bool ReadMemory()
    {
        copy_ = T{};
        return ReadRemote(process_, address_, copy_);
    }

    // Null when the value cannot be read.
    operator const T*() { return ReadMemory() ? &copy_ : nullptr; }
    bool operator!() { return !ReadMemory(); }

    CRemotePtr& operator=(DWORD address)
    {
        address_ = address;
        return *this;
    }

    CRemotePtr& operator+=(int count) { return *this = address_ + count * sizeof(T); }
    CRemotePtr operator+(int count) { return CRemotePtr{*this} += count; }

private:
    HANDLE process_;
    DWORD address_;
    T copy_{};
};

// Gives nothing unless a terminator comes within `limit` characters. They are read one by one, since the next page
// may be missing.
template <class TChar>
std::optional<std::basic_string<TChar>> ReadRemoteString(HANDLE process, DWORD address, UINT limit)
{
    std::basic_string<TChar> text;
    for (CRemotePtr<TChar> next{process, address}; text.size() < limit; next += 1) {
        const TChar* character = next;
        if (!character)
            break;
        if (*character == 0)
            return text;
        text += *character;
    }
    return std::nullopt;
}

inline BOOL IsBadRemoteStringPtrA(HANDLE process, DWORD address, UINT limit)
{
    return !ReadRemoteString<CHAR>(process, address, limit);
}

inline BOOL IsBadRemoteStringPtrW(HANDLE process, DWORD address, UINT limit)
{
    return !ReadRemoteString<WCHAR>(process, address, limit);
}

} // namespace DebugSys
