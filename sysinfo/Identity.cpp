// The handle comes first and the check second, or the id could change hands in between. The check asks the system's
// table because the handle may lack the right to be queried.
#include "sysinfo/Identity.h"

#include "sysinfo/Process.h"

#include <algorithm>

namespace {

void AddProcess(const SYSTEM_PROCESSES* process, void* found)
{
    static_cast<std::vector<TIdentity>*>(found)->push_back({process->ProcessId, process->CreateTime});
}

void AddThreads(const SYSTEM_PROCESSES* process, void* found)
{
    for (const SYSTEM_THREADS& thread : process->Threads())
        static_cast<std::vector<TIdentity>*>(found)->push_back({thread.ClientId.UniqueThread, thread.CreateTime});
}

UniqueHandle KeepIfListed(UniqueHandle handle, const TIdentity& wanted, PFNENUMPROC add)
{
    std::vector<TIdentity> listed;
    if (!handle || !EnumProcessesNt(add, &listed))
        return nullptr;
    if (std::ranges::find(listed, wanted) != listed.end())
        return handle;
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

} // namespace

std::vector<TIdentity> IdentifyProcesses()
{
    std::vector<TIdentity> processes;
    EnumProcessesNt(AddProcess, &processes);
    return processes;
}

UniqueHandle OpenSameProcess(const TIdentity& process, DWORD access)
{
    return KeepIfListed(UniqueHandle{OpenProcess(access, FALSE, process.Id)}, process, AddProcess);
}

UniqueHandle OpenSameThread(const TIdentity& thread, DWORD access)
{
    return KeepIfListed(UniqueHandle{OpenThread(access, FALSE, thread.Id)}, thread, AddThreads);
}
