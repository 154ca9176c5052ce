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
    DWORD Pid;
    HWND Window = nullptr;
    int Rows = -1;
};

BOOL CALLBACK FindList(HWND window, LPARAM search)
{
    auto& shown = *reinterpret_cast<TShownList*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != shown.Pid || !IsWindowVisible(window))
        return TRUE;
    int rows = -1;
    EnumChildWindows(window, CountRows, reinterpret_cast<LPARAM>(&rows));
    if (rows < 0)
        return TRUE;
    shown.Window = window;
    shown.Rows = rows;
    return FALSE;
}

TShownList FindShownList(DWORD pid)
{
    TShownList shown{pid};
    EnumWindows(FindList, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

void Close(const PROCESS_INFORMATION& started)
{
    if (const HWND window = FindShownList(started.dwProcessId).Window)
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
        while (FindShownList(started.dwProcessId).Rows != LiveProcessCount()) {
            if (static_cast<int>(GetTickCount() - deadline) > 0)
                throw std::runtime_error{"The program did not show its full list: " + path};
            Sleep(1);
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
