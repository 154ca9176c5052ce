// Ids are reused, and time passes between showing a process or a thread and acting on it. So a command notes whom it
// means, by id and creation time, and opens it through this module. While the handle is open the id can't go to
// anyone else, so a function that takes only the id is safe to call meanwhile.
#pragma once

#include "toolkit/system/Handle.h"

#include <windows.h>

#include <vector>

struct TIdentity
{
    DWORD Id = 0;
    LONGLONG CreateStamp = 0; // the CreateTime of the native record

    bool operator==(const TIdentity&) const = default;
    bool operator<(const TIdentity& other) const
    {
        return Id != other.Id ? Id < other.Id : CreateStamp < other.CreateStamp;
    }
};

// Empty on failure.
std::vector<TIdentity> IdentifyProcesses();

// Null on failure, with the reason as the last error. One that has ended, or whose id is now a stranger's, gives
// ERROR_INVALID_PARAMETER, like any id that nobody has.
UniqueHandle OpenSameProcess(const TIdentity& process, DWORD access);
UniqueHandle OpenSameThread(const TIdentity& thread, DWORD access);
