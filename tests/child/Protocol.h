// What the tests know of their child process, and how they talk to it: through one shared record, the channel. The
// driver writes a request and raises one event; the child answers in place and raises the other.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <string_view>

namespace Child {

inline constexpr std::string_view kImageName = "TestChild.exe";

inline constexpr DWORD kValue = 0x1234ABCD;
inline constexpr std::string_view kMarker = "Travoscope marker: Ёжик в тумане";

// The child's environment holds these two; the second has a character that code page 1251 lacks.
inline constexpr const wchar_t* kVariableName = L"TRAVOSCOPE_CHILD";
inline constexpr const wchar_t* kVariableValue = L"ёжик";
inline constexpr const wchar_t* kForeignVariableName = L"TRAVOSCOPE_FOREIGN";
inline constexpr const wchar_t* kForeignVariableValue = L"a\x6F22z";

// The parked thread waits for ever in ParkedInner(int answer), called by ParkedMiddle(int depth), called by
// ParkedOuter(). ParkedThread.cpp has their locals.
inline constexpr int kAnswer = 424242;
inline constexpr int kDepth = 7;

// Addresses and handles mean something only in the child.
struct TFacts
{
    // Five pages in a row: two writable, one read-only, one without access, one only reserved.
    BYTE* Pages;
    BYTE* Value;  // kValue, on the first page
    BYTE* Marker; // kMarker, across the border of the first two pages and nowhere else in the process
    BYTE* ReadOnlyPage;
    BYTE* NoAccessPage;
    BYTE* ReservedPage;

    DWORD MainThreadId; // answers the requests
    DWORD ParkedThreadId;
    DWORD CountingThreadId; // raises TChannel::Count whenever it is let run

    HANDLE NamedEvent;
    HANDLE UnnamedEvent;
    HANDLE Mutex;
    HANDLE File; // the child's own image
    char EventName[MAX_PATH];

    char Directory[MAX_PATH];
};

enum class TRequest {
    Read,        // Size bytes at Address into Data
    Allocate,    // Size bytes that repeat the text in Data; the result is their address
    LoadModule,  // named in Data; the result is its base
    StartThread, // one that waits for ever; the result is its id
    StartChild,  // with the command line in Data; the result is its id
};

struct TChannel
{
    DWORD OwnerPid; // the child ends when this process does
    TFacts Facts;   // complete at the first reply, which needs no request

    std::atomic<bool> Busy;
    std::atomic<DWORD> Count;

    TRequest Request;
    const BYTE* Address;
    std::size_t Size;
    char Data[4096];
    DWORD Result; // 0 on failure
};

// The channel's name is the child's first argument, and with these endings the name of the two events.
inline constexpr const char* kRequestSuffix = "-request";
inline constexpr const char* kReplySuffix = "-reply";

} // namespace Child
