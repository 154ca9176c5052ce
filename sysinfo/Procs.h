// Entry points that not every system offers, or that live in libraries the program does not import.
// Each pointer is null until its binder has run on the main thread, and is never reset. Everything
// calls through these pointers, never the entry points by name, so a test can swap one.
#pragma once

#include "sysinfo/NativeRecords.h"

#include <windows.h>

#include <aclui.h>
#include <psapi.h>

using PFNQUERYSYSTEMINFO = NTSTATUS(NTAPI*)(SYSTEM_INFORMATION_CLASS infoClass, PVOID buffer, ULONG size,
                                            PULONG needed);
using PFNQUERYPROCESSINFO = NTSTATUS(NTAPI*)(HANDLE process, PROCESSINFOCLASS infoClass, PVOID buffer, ULONG size,
                                             PULONG needed);
using PFNQUERYOBJECT = NTSTATUS(NTAPI*)(HANDLE object, OBJECT_INFORMATION_CLASS infoClass, PVOID buffer, ULONG size,
                                        PULONG needed);
using PFNDUPLICATEOBJECT = NTSTATUS(NTAPI*)(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, PHANDLE target,
                                            ACCESS_MASK access, ULONG attributes, ULONG options);
template <class TChar>
using PFNRUNPROGRAMDLG = void(WINAPI*)(HWND owner, HICON icon, const TChar* directory, const TChar* title,
                                       const TChar* prompt, UINT flags);

// The program cannot run unless this succeeds.
BOOL LoadProcessDLLs();

inline PFNQUERYSYSTEMINFO _ZwQuerySystemInformation;
inline decltype(&EnumProcessModules) _EnumProcessModules;
inline decltype(&GetModuleInformation) _GetModuleInformation;
inline decltype(&GetModuleFileNameExA) _GetModuleFileNameEx;
inline decltype(&OpenProcessToken) _OpenProcessToken;
inline decltype(&GetTokenInformation) _GetTokenInformation;
inline decltype(&LookupPrivilegeNameA) _LookupPrivilegeName;
inline decltype(&LookupPrivilegeValueA) _LookupPrivilegeValue;
inline decltype(&LookupAccountSidA) _LookupAccountSid;
inline decltype(&AdjustTokenPrivileges) _AdjustTokenPrivileges;

// The program cannot run unless this succeeds.
BOOL LoadProcs();

// One entry under two types: it takes the kind of text that is native to the platform.
inline PFNRUNPROGRAMDLG<WCHAR> SHRunProgramDlgW;
inline PFNRUNPROGRAMDLG<CHAR> SHRunProgramDlgA;
inline decltype(&GetProcessWorkingSetSize) _GetProcessWorkingSetSize;
inline decltype(&SetProcessWorkingSetSize) _SetProcessWorkingSetSize;
inline decltype(&EditSecurity) _EditSecurity;
inline decltype(&GetKernelObjectSecurity) _GetKernelObjectSecurity;
inline decltype(&SetKernelObjectSecurity) _SetKernelObjectSecurity;

// True when it could also fill SysBasicInfo. The program runs on regardless, so the pointers below may stay null:
// call them through CallNative.
bool LoadNtInfoFunctions();

inline PFNQUERYSYSTEMINFO _NtQuerySystemInformation;
inline PFNQUERYOBJECT _ZwQueryObject;
inline PFNDUPLICATEOBJECT _ZwDuplicateObject;
inline PFNQUERYPROCESSINFO _NtQueryInformationProcess;

template <class TFunction, class... TArguments>
NTSTATUS CallNative(TFunction* function, TArguments... arguments)
{
    return function ? function(arguments...) : STATUS_PROCEDURE_NOT_FOUND;
}

// Points `pointer` at an export of `library`; false when either is missing.
template <class TFunction>
bool BindEntryPoint(TFunction*& pointer, HMODULE library, const char* name)
{
    const FARPROC entry = library ? GetProcAddress(library, name) : nullptr;
    pointer = reinterpret_cast<TFunction*>(reinterpret_cast<void*>(entry));
    return pointer != nullptr;
}
