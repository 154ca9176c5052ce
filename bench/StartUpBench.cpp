// How soon the shipped program has its process list on the screen, against a bare program that does only that. Both
// are started and watched from here, as a user would see them: from CreateProcess until a visible list view of theirs
// holds as many rows as there are processes, while extra processes keep the machine's list from being trivially short.
#include "bench/Bench.h"
#include "tests/support/ChildProcess.h"
#include "toolkit/core/Files.h"
#include "toolkit/system/Registry.h"
#include "toolkit/system/Resources.h"

#include <windows.h>

#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <list>
#include <stdexcept>

namespace {

constexpr std::string_view kProgramKey = "Software\\Orlimet\\Travoscope";
constexpr int kExtraProcesses = 20;
// A start-up is short and does much, so a busy spell of the machine hits many rounds.
constexpr int kRounds = 15;
constexpr DWORD kListDeadline = 60'000;
constexpr DWORD kCloseDeadline = 10'000;
// Between two looks at the program. Looking more often loads the server that the program waits for, and makes the
// figure vary more than the few milliseconds by which it can come late.
constexpr DWORD kPollInterval = 4;
// A program that is busy starting answers when it can; one that hangs must not hang the figure.
constexpr UINT kAnswerDeadline = 5'000;

int LiveProcessCount()
{
    const UniqueHandle snapshot{CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)};
    PROCESSENTRY32 entry{.dwSize = sizeof entry};
    int count = 0;
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry))
        ++count;
    return count;
}

// The most rows of a list view on the screen: a page control hides the lists of the other tabs.
BOOL CALLBACK CountRows(HWND child, LPARAM rows)
{
    char className[64] = "";
    GetClassNameA(child, className, sizeof className);
    DWORD_PTR count = 0;
    if (lstrcmpiA(className, WC_LISTVIEWA) == 0 && IsWindowVisible(child) &&
        SendMessageTimeoutA(child, LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, kAnswerDeadline, &count) != 0)
        *reinterpret_cast<int*>(rows) = std::max(*reinterpret_cast<int*>(rows), static_cast<int>(count));
    return TRUE;
}

// The program's window that shows a list, and how many rows it has there; -1 while there is none.
struct TShownList
{
    HWND Window = nullptr;
    int Rows = -1;
};

BOOL CALLBACK FindList(HWND window, LPARAM search)
{
    auto& shown = *reinterpret_cast<TShownList*>(search);
    int rows = -1;
    if (IsWindowVisible(window))
        EnumChildWindows(window, CountRows, reinterpret_cast<LPARAM>(&rows));
    if (rows < 0)
        return TRUE;
    shown = {window, rows};
    return FALSE;
}

// Both programs make their windows on their first thread. Asking for that thread's windows alone, and counting the
// processes only once a list is shown, keeps the watcher's questions few: they go to the same server as the program's.
TShownList FindShownList(const PROCESS_INFORMATION& started)
{
    TShownList shown;
    EnumThreadWindows(started.dwThreadId, FindList, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

bool ShowsAllProcesses(const PROCESS_INFORMATION& started)
{
    const int rows = FindShownList(started).Rows;
    return rows >= 0 && rows == LiveProcessCount();
}

void Close(const PROCESS_INFORMATION& started)
{
    if (const HWND window = FindShownList(started).Window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, kCloseDeadline) != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
        WaitForSingleObject(started.hProcess, kCloseDeadline);
    }
}

// From the start of the program to its full list.
double SecondsToFullList(const AnsiString& path)
{
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    const double seconds = Seconds([&] {
        if (!CreateProcessA(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
            throw std::runtime_error{"The program could not be started: " + path};
        const DWORD deadline = GetTickCount() + kListDeadline;
        while (!ShowsAllProcesses(started)) {
            if (static_cast<int>(GetTickCount() - deadline) > 0)
                throw std::runtime_error{"The program did not show its full list: " + path};
            Sleep(kPollInterval);
        }
    });
    const UniqueHandle process{started.hProcess};
    const UniqueHandle thread{started.hThread};
    Close(started);
    return seconds;
}

double StartUpRatio()
{
    const AnsiString folder = ExtractFilePath(ProgramFileName());
    const AnsiString monitor = folder + "..\\Travoscope.exe";
    const AnsiString bare = folder + "bare_process_list.exe";
    const std::list<TChildProcess> extra(kExtraProcesses);
    return BestRatio(
        [&] {
            // Settings as on a first run.
            TRegistryKey::Delete(HKEY_CURRENT_USER, kProgramKey);
            return SecondsToFullList(monitor);
        },
        [&] { return SecondsToFullList(bare); }, kRounds);
}

const Figure kFullList{"start-up: program start to a full process list / a bare window that lists the processes", 1.4,
                       StartUpRatio};

} // namespace
