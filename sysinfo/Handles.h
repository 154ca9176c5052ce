// The open handles of a process. A kernel that keeps lists of all its objects is asked for those, and they are joined
// with the system's handle table; under any other, each handle is duplicated and questioned.
#pragma once

#include "sysinfo/HandleRecords.h"
#include "sysinfo/SystemTable.h"

#include <windows.h>

#include <map>
#include <string>
#include <vector>

// What could not be found out is 0 or empty.
struct PROCESS_HANDLE_INFO
{
    UCHAR ObjectTypeNumber;
    UCHAR Flags;
    USHORT Handle;
    PVOID Object;
    ACCESS_MASK GrantedAccess;
    ULONG Attributes;
    ULONG HandleCount;
    ULONG PointerCount;
    ULONG PagedPoolCharge;
    ULONG NonPagedPoolCharge;
    LONGLONG CreateTime;
    std::wstring TypeName;
    std::wstring ObjectName;
};

// Both maps point into Table.
struct OBJECTS_AND_TYPES
{
    TSystemTable Table;
    std::map<ULONG, const _SYSTEM_OBJECT_TYPE_INFORMATION*> Types;
    std::map<PVOID, const _SYSTEM_OBJECT_INFORMATION*> Objects;
};

// Both are empty on failure, with the reason as the last error.
std::vector<_SYSTEM_HANDLE_INFORMATION> GetSystemHandles();
OBJECTS_AND_TYPES GetObjectsAndTypes();

// The records come in the order of the handle table; a handle that cannot be examined is left out. On failure there
// are none, and the reason is the last error.
bool GetProcessHandles(DWORD pid, std::vector<PROCESS_HANDLE_INFO>& records);
bool GetProcessHandlesFromObjectList(DWORD pid, std::vector<PROCESS_HANDLE_INFO>& records);
bool GetProcessHandlesByDuplication(DWORD pid, std::vector<PROCESS_HANDLE_INFO>& records);
