// A lock for data that a helper thread shares with the main thread, and the guard that holds it for a scope.
#pragma once

#include "toolkit/core/Guards.h"

#include <windows.h>

class TCriticalSection : NonCopyable
{
public:
    TCriticalSection() { InitializeCriticalSection(&section_); }
    ~TCriticalSection() { DeleteCriticalSection(&section_); }

private:
    friend class TLock;
    CRITICAL_SECTION section_;
};

class [[nodiscard]] TLock : NonCopyable
{
public:
    explicit TLock(TCriticalSection& lock) : section_{lock.section_} { EnterCriticalSection(&section_); }
    ~TLock() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION& section_;
};
