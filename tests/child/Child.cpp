// The process that the tests inspect, patch and end. It sets up what Protocol.h promises and then answers requests.
// Nothing is ever released: all of it is there to be found.
#include "tests/child/ParkedThread.h"
#include "tests/child/Protocol.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

using namespace Child;

namespace {

constexpr std::size_t kPage = 4096;
constexpr DWORD kIdlePause = 10;

// The image holds the marker backwards, so that a search can find it in one place only.
constexpr auto kReversedMarker = [] {
    std::array<char, kMarker.size()> reversed{};
    std::ranges::reverse_copy(kMarker, reversed.begin());
    return reversed;
}();

void SetUpMemory(TFacts& facts)
{
    facts.Pages = static_cast<BYTE*>(VirtualAlloc(nullptr, 5 * kPage, MEM_RESERVE, PAGE_NOACCESS));
    facts.Value = facts.Pages;
    facts.Marker = facts.Pages + kPage - kReversedMarker.size() / 2;
    facts.ReadOnlyPage = facts.Pages + 2 * kPage;
    facts.NoAccessPage = facts.Pages + 3 * kPage;
    facts.ReservedPage = facts.Pages + 4 * kPage;

    VirtualAlloc(facts.Pages, 2 * kPage, MEM_COMMIT, PAGE_READWRITE);
    VirtualAlloc(facts.ReadOnlyPage, kPage, MEM_COMMIT, PAGE_READONLY);
    VirtualAlloc(facts.NoAccessPage, kPage, MEM_COMMIT, PAGE_NOACCESS);
    std::memcpy(facts.Value, &kValue, sizeof kValue);
    std::ranges::reverse_copy(kReversedMarker, facts.Marker);
}

void SetUpHandles(TFacts& facts)
{
    wsprintfA(facts.EventName, "TravoscopeChildEvent%lu", GetCurrentProcessId());
    facts.NamedEvent = CreateEventA(nullptr, TRUE, FALSE, facts.EventName);
    facts.UnnamedEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    facts.Mutex = CreateMutexA(nullptr, FALSE, nullptr);

    char image[MAX_PATH];
    GetModuleFileNameA(nullptr, image, MAX_PATH);
    facts.File = CreateFileA(image, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

void SetUpParameters(TFacts& facts)
{
    GetSystemDirectoryA(facts.Directory, MAX_PATH);
    SetCurrentDirectoryA(facts.Directory);
    SetEnvironmentVariableW(kVariableName, kVariableValue);
    SetEnvironmentVariableW(kForeignVariableName, kForeignVariableValue);
}

DWORD StartThread(LPTHREAD_START_ROUTINE routine, void* parameter)
{
    DWORD id = 0;
    CloseHandle(CreateThread(nullptr, 0, routine, parameter, 0, &id));
    return id;
}

DWORD StartParkedThread()
{
    static const HANDLE parked = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    const DWORD id = StartThread(ParkedThread, parked);
    WaitForSingleObject(parked, INFINITE);
    return id;
}

DWORD WINAPI CountingThread(void* parameter)
{
    for (auto& channel = *static_cast<TChannel*>(parameter);; ++channel.Count) {
        if (!channel.Busy)
            Sleep(kIdlePause);
    }
}

DWORD Allocate(std::size_t size, std::string_view filling)
{
    auto* const block = static_cast<char*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (block && !filling.empty()) {
        for (std::size_t filled = filling.copy(block, size); filled < size; filled *= 2)
            std::memcpy(block + filled, block, std::min(filled, size - filled));
    }
    return reinterpret_cast<DWORD>(block);
}

DWORD StartChild(char* commandLine)
{
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child);
    return child.dwProcessId;
}

DWORD Answer(TChannel& channel)
{
    switch (channel.Request) {
    case TRequest::Read: std::memcpy(channel.Data, channel.Address, channel.Size); return TRUE;
    case TRequest::Allocate: return Allocate(channel.Size, channel.Data);
    case TRequest::LoadModule: return reinterpret_cast<DWORD>(LoadLibraryA(channel.Data));
    case TRequest::StartThread: return StartParkedThread();
    case TRequest::StartChild: return StartChild(channel.Data);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string name = argc > 1 ? argv[1] : "";
    auto* const channel = static_cast<TChannel*>(
        MapViewOfFile(OpenFileMappingA(FILE_MAP_WRITE, FALSE, name.c_str()), FILE_MAP_WRITE, 0, 0, 0));
    if (!channel)
        return 1;

    TFacts& facts = channel->Facts;
    SetUpMemory(facts);
    SetUpHandles(facts);
    SetUpParameters(facts);
    facts.MainThreadId = GetCurrentThreadId();
    facts.ParkedThreadId = StartParkedThread();
    facts.CountingThreadId = StartThread(CountingThread, channel);

    const HANDLE reply = OpenEventA(EVENT_MODIFY_STATE, FALSE, (name + kReplySuffix).c_str());
    const HANDLE requestOrEnd[] = {OpenEventA(SYNCHRONIZE, FALSE, (name + kRequestSuffix).c_str()),
                                   OpenProcess(SYNCHRONIZE, FALSE, channel->OwnerPid)};
    while (SetEvent(reply) && WaitForMultipleObjects(2, requestOrEnd, FALSE, INFINITE) == WAIT_OBJECT_0)
        channel->Result = Answer(*channel);
    return 0;
}
