// The records in which the kernel describes handles and objects. The layout is the kernel's.
#pragma once

#include "sysinfo/NativeRecords.h"

#include <windows.h>

#include <cstddef>

// The handle table is a 32-bit count followed by these.
struct _SYSTEM_HANDLE_INFORMATION
{
    ULONG ProcessId;
    UCHAR ObjectTypeNumber;
    UCHAR Flags;
    USHORT Handle;
    PVOID Object;
    ACCESS_MASK GrantedAccess;
};

static_assert(sizeof(_SYSTEM_HANDLE_INFORMATION) == 16);

// The object list is a chain of these. The chain of a type's objects begins behind the text of its name.
struct _SYSTEM_OBJECT_TYPE_INFORMATION
{
    ULONG NextEntryOffset; // from the start of the list; 0 on the last
    ULONG ObjectCount;
    ULONG HandleCount;
    ULONG TypeNumber;
    ULONG Reserved[8];
    UNICODE_STRING Name;
};

static_assert(offsetof(_SYSTEM_OBJECT_TYPE_INFORMATION, TypeNumber) == 12);
static_assert(offsetof(_SYSTEM_OBJECT_TYPE_INFORMATION, Name) == 48);

struct _SYSTEM_OBJECT_INFORMATION
{
    ULONG NextEntryOffset; // from the start of the list; 0 on the last of its type
    PVOID Object;
    ULONG Reserved1[2];
    ULONG PointerCount;
    ULONG HandleCount;
    ULONG PagedPoolCharge;
    ULONG NonPagedPoolCharge;
    ULONG Reserved2[2];
    UNICODE_STRING Name;
};

static_assert(offsetof(_SYSTEM_OBJECT_INFORMATION, PointerCount) == 16);
static_assert(offsetof(_SYSTEM_OBJECT_INFORMATION, Name) == 40);

struct OBJECT_BASIC_INFORMATION
{
    ULONG Attributes;
    ACCESS_MASK GrantedAccess;
    ULONG HandleCount;
    ULONG PointerCount;
    ULONG PagedPoolUsage;
    ULONG NonPagedPoolUsage;
    ULONG Reserved[3];
    ULONG NameInformationLength;
    ULONG TypeInformationLength;
    ULONG SecurityDescriptorLength;
    LONGLONG CreateTime;
};

static_assert(sizeof(OBJECT_BASIC_INFORMATION) == 56);
