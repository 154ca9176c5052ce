#include "sysinfo/Procs.h"

#include "sysinfo/SystemCounters.h"
#include "sysinfo/Utils.h"

namespace {

constexpr WORD kRunProgramDlgOrdinal = 61;

} // namespace

BOOL LoadProcessDLLs()
{
    // Succeeding elsewhere lets the main window explain which system the program needs.
    if (!IsWinNT())
        return TRUE;

    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    const HMODULE psapi = LoadLibraryA("psapi.dll");
    const HMODULE advapi = LoadLibraryA("advapi32.dll");
    return BindEntryPoint(_ZwQuerySystemInformation, ntdll, "ZwQuerySystemInformation") &&
           BindEntryPoint(_EnumProcessModules, psapi, "EnumProcessModules") &&
           BindEntryPoint(_GetModuleInformation, psapi, "GetModuleInformation") &&
           BindEntryPoint(_GetModuleFileNameEx, psapi, "GetModuleFileNameExA") &&
           BindEntryPoint(_OpenProcessToken, advapi, "OpenProcessToken") &&
           BindEntryPoint(_GetTokenInformation, advapi, "GetTokenInformation") &&
           BindEntryPoint(_LookupPrivilegeName, advapi, "LookupPrivilegeNameA") &&
           BindEntryPoint(_LookupPrivilegeValue, advapi, "LookupPrivilegeValueA") &&
           BindEntryPoint(_LookupAccountSid, advapi, "LookupAccountSidA") &&
           BindEntryPoint(_AdjustTokenPrivileges, advapi, "AdjustTokenPrivileges");
}

BOOL LoadProcs()
{
    const HMODULE shell = LoadLibraryA("shell32.dll");
    if (!BindEntryPoint(SHRunProgramDlgW, shell, MAKEINTRESOURCEA(kRunProgramDlgOrdinal)) ||
        !BindEntryPoint(SHRunProgramDlgA, shell, MAKEINTRESOURCEA(kRunProgramDlgOrdinal)))
        return FALSE;
    if (!IsWinNT())
        return TRUE;

    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const HMODULE aclui = LoadLibraryA("aclui.dll");
    const HMODULE advapi = GetModuleHandleA("advapi32.dll");
    return BindEntryPoint(_GetProcessWorkingSetSize, kernel, "GetProcessWorkingSetSize") &&
           BindEntryPoint(_SetProcessWorkingSetSize, kernel, "SetProcessWorkingSetSize") &&
           BindEntryPoint(_EditSecurity, aclui, "EditSecurity") &&
           BindEntryPoint(_GetKernelObjectSecurity, advapi, "GetKernelObjectSecurity") &&
           BindEntryPoint(_SetKernelObjectSecurity, advapi, "SetKernelObjectSecurity");
}

bool LoadNtInfoFunctions()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll");
    BindEntryPoint(_NtQuerySystemInformation, ntdll, "NtQuerySystemInformation");
    BindEntryPoint(_ZwQueryObject, ntdll, "ZwQueryObject");
    BindEntryPoint(_ZwDuplicateObject, ntdll, "ZwDuplicateObject");
    BindEntryPoint(_NtQueryInformationProcess, ntdll, "NtQueryInformationProcess");
    return RefreshSysBasicInfo();
}
