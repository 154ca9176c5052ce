// The shell builds its list on the first question, and reads the icon of each new file from the file; together that
// takes longer than making the main window. So a thread of its own asks for the list and for the icons of the
// processes that run when the program starts, while the main thread makes the windows. Reading the paths of those
// processes' images and their accounts needs no shell, so another thread reads them meanwhile, for the icons and for
// the main thread's first list. The icons that the threads learn go into one table. The main thread never waits for
// them: it asks the shell itself for what the table lacks, and the shell lets a question wait while another thread
// builds the list.
#include "app/ShellIcons.h"

#include "sysinfo/Modules.h"
#include "sysinfo/Process.h"
#include "sysinfo/ProcessMemory.h"
#include "sysinfo/Procs.h"
#include "sysinfo/Token.h"
#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/CriticalSection.h"

#include <objbase.h>
#include <shellapi.h>

#include <atomic>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr DWORD kTokenUserSize = 256;
// How long the end of the program waits for a question to the shell that is under way.
constexpr DWORD kFinishDeadline = 2'000;

// What the shell has answered. A picture stays at its place in the list for the life of the process; a failure is not
// kept, as the file may be readable later.
class TKnownIcons : NonCopyable
{
public:
    HIMAGELIST List()
    {
        const TLock lock{lock_};
        return list_;
    }

    std::optional<int> Find(std::string_view path)
    {
        const TLock lock{lock_};
        const auto found = icons_.find(path);
        return found != icons_.end() ? std::optional{found->second} : std::nullopt;
    }

    // Asks the shell, unless the answer is known. Returns the list, or null if the shell failed.
    HIMAGELIST Learn(const char* path, bool keep)
    {
        if (keep && Find(path))
            return List();
        SHFILEINFOA info{};
        const auto list = reinterpret_cast<HIMAGELIST>(
            SHGetFileInfoA(path, 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
        if (list == nullptr)
            return nullptr;
        const TLock lock{lock_};
        list_ = list;
        if (keep)
            icons_.emplace(path, info.iIcon);
        return list;
    }

private:
    TCriticalSection lock_;
    HIMAGELIST list_ = nullptr;
    std::map<AnsiString, int, std::less<>> icons_;
};

// Never destroyed: the thread may still be asking when the program ends.
TKnownIcons& Known()
{
    static auto* const known = new TKnownIcons;
    return *known;
}

// What the two threads share. The entry points are those bound when the reader started, so that a later replacement is
// not called from two threads at once.
struct TLookAhead
{
    PFNQUERYSYSTEMINFO ListProcesses = nullptr;
    decltype(_GetModuleFileNameEx) ImagePath = nullptr;
    decltype(_OpenProcessToken) OpenToken = nullptr;
    decltype(_GetTokenInformation) TokenInformation = nullptr;
    std::atomic<bool> Stop{false};
    HANDLE ProcessReader = nullptr;
    HANDLE ShellAsker = nullptr;
    // Set when the reader has ended, or will never start.
    UniqueHandle PathsRead{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    // Written by the process reader; read by the other thread once PathsRead is set.
    std::vector<AnsiString> Paths;
};

void ReadAccount(const TLookAhead& calls, HANDLE process, const TIdentity& identity)
{
    HANDLE token = nullptr;
    if (!calls.OpenToken(process, TOKEN_READ, &token))
        return;
    const UniqueHandle owned{token};
    alignas(TOKEN_USER) std::byte user[kTokenUserSize];
    DWORD size = 0;
    if (calls.TokenInformation(token, TokenUser, user, sizeof user, &size))
        KeepProcessAccount(identity, static_cast<const SID*>(reinterpret_cast<TOKEN_USER*>(user)->User.Sid));
}

// The path and the account are kept for the main thread's first pass, which needs them for every process. Returns the
// path, or an empty text.
AnsiString ReadProcess(const TLookAhead& calls, const SYSTEM_PROCESSES& record)
{
    const UniqueHandle process = OpenProcessForReading(record.ProcessId);
    if (!process)
        return {};
    const TIdentity identity{record.ProcessId, record.CreateTime};
    ReadAccount(calls, process.get(), identity);
    char path[MAX_PATH + 1] = {};
    if (calls.ImagePath(process.get(), nullptr, path, MAX_PATH) == 0)
        return {};
    KeepProcessModulePath(identity, path);
    return path;
}

DWORD WINAPI ReadProcesses(void* parameter)
{
    auto& calls = *static_cast<TLookAhead*>(parameter);
    TProcessSnapshot{calls.ListProcesses}.ForEach(
        [](const SYSTEM_PROCESSES* process, void* reader) {
            auto& read = *static_cast<TLookAhead*>(reader);
            if (read.Stop)
                return;
            if (AnsiString path = ReadProcess(read, *process); !path.empty())
                read.Paths.push_back(std::move(path));
        },
        &calls);
    SetEvent(calls.PathsRead.get());
    return 0;
}

void AskShell(const TLookAhead& calls)
{
    // The first question makes the shell build its list, whichever file it is about; the question about a drive costs
    // as much again for the drive's own picture. The program's own image is one that the first list shows, and the
    // thread can ask about it before the paths of the others are read.
    char own[MAX_PATH + 1] = {};
    if (GetModuleFileNameA(nullptr, own, MAX_PATH) != 0)
        Known().Learn(own, true);
    WaitForSingleObject(calls.PathsRead.get(), INFINITE);
    // The main thread asks in the snapshot's order. From the other end, the two threads meet once instead of asking
    // for the same files one after the other.
    for (auto path = calls.Paths.rbegin(); path != calls.Paths.rend() && !calls.Stop; ++path)
        Known().Learn(path->c_str(), true);
}

// The shell wants COM on every thread that asks it.
DWORD WINAPI LookAhead(void* parameter)
{
    const HRESULT com = CoInitialize(nullptr);
    AskShell(*static_cast<const TLookAhead*>(parameter));
    if (SUCCEEDED(com))
        CoUninitialize();
    return 0;
}

// Never destroyed, like the table: the threads read it until they end.
TLookAhead*& LookAheadCalls()
{
    static TLookAhead* calls = nullptr;
    return calls;
}

} // namespace

void StartAskingShell()
{
    TLookAhead*& calls = LookAheadCalls();
    if (calls != nullptr)
        return;
    Known();
    calls = new TLookAhead;
    if (calls->PathsRead)
        calls->ShellAsker = CreateThread(nullptr, 0, LookAhead, calls, 0, nullptr);
}

void StartReadingProcesses()
{
    TLookAhead* const calls = LookAheadCalls();
    if (calls == nullptr || calls->ProcessReader != nullptr || calls->ShellAsker == nullptr)
        return;
    calls->ListProcesses = _ZwQuerySystemInformation;
    calls->ImagePath = _GetModuleFileNameEx;
    calls->OpenToken = _OpenProcessToken;
    calls->TokenInformation = _GetTokenInformation;
    calls->ProcessReader = CreateThread(nullptr, 0, ReadProcesses, calls, 0, nullptr);
    if (calls->ProcessReader == nullptr)
        SetEvent(calls->PathsRead.get());
}

void FinishShellIcons()
{
    TLookAhead* const calls = LookAheadCalls();
    if (calls == nullptr)
        return;
    calls->Stop = true;
    // Without a reader the asker would wait for the paths for ever; with one, they are the reader's until it ends.
    if (calls->ProcessReader == nullptr)
        SetEvent(calls->PathsRead.get());
    if (calls->ShellAsker != nullptr && WaitForSingleObject(calls->ShellAsker, kFinishDeadline) != WAIT_OBJECT_0)
        return;
    if (calls->ProcessReader != nullptr && WaitForSingleObject(calls->ProcessReader, kFinishDeadline) != WAIT_OBJECT_0)
        return;
    for (HANDLE* thread : {&calls->ShellAsker, &calls->ProcessReader}) {
        if (*thread != nullptr)
            CloseHandle(std::exchange(*thread, nullptr));
    }
}

HIMAGELIST ShellImageList()
{
    const HIMAGELIST list = Known().List();
    return list != nullptr ? list : Known().Learn("C:\\", false);
}

int ShellImageIndex(const char* path)
{
    if (*path == '\0' || Known().Learn(path, true) == nullptr)
        return -1;
    return Known().Find(path).value_or(-1);
}
