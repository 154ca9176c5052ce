#include "sysinfo/StartupInfo.h"

#include "sysinfo/NativeRecords.h"
#include "sysinfo/ProcessMemory.h"
#include "sysinfo/Procs.h"
#include "toolkit/system/Handle.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace {

// Far beyond any real environment; it only ends the walk through a block that has no end.
constexpr size_t kMaxEnvironmentSize = 4 * 1024 * 1024;

constexpr std::uintptr_t kPebParametersOffset = 0x10;
constexpr ULONG kParametersNormalized = 1;

struct PROCESS_BASIC_INFORMATION
{
    NTSTATUS ExitStatus;
    std::uintptr_t PebBaseAddress;
    ULONG Reserved[4];
};

// A UNICODE_STRING whose address means something only in the other process.
struct TRemoteString
{
    USHORT Length;
    USHORT MaximumLength;
    std::uintptr_t Buffer;

    bool IsWellFormed() const { return Length <= MaximumLength && Length % sizeof(WCHAR) == 0; }
};

// The head of the block, as far as it is needed here.
struct RTL_USER_PROCESS_PARAMETERS
{
    ULONG MaximumLength;
    ULONG Length;
    ULONG Flags;
    ULONG Reserved[6];
    TRemoteString CurrentDirectory;
    HANDLE CurrentDirectoryHandle;
    TRemoteString DllPath;
    TRemoteString ImagePathName;
    TRemoteString CommandLine;
    std::uintptr_t Environment;
};

static_assert(sizeof(PROCESS_BASIC_INFORMATION) == 24);
static_assert(offsetof(RTL_USER_PROCESS_PARAMETERS, CurrentDirectory) == 0x24);
static_assert(offsetof(RTL_USER_PROCESS_PARAMETERS, CommandLine) == 0x40);
static_assert(offsetof(RTL_USER_PROCESS_PARAMETERS, Environment) == 0x48);

bool ReadParameters(HANDLE process, RTL_USER_PROCESS_PARAMETERS& parameters)
{
    PROCESS_BASIC_INFORMATION basic{};
    const NTSTATUS status =
        CallNative(_NtQueryInformationProcess, process, ProcessBasicInformation, &basic, sizeof basic, nullptr);
    if (!NtSucceeded(status)) {
        SetLastError(static_cast<DWORD>(status));
        return false;
    }

    std::uintptr_t block = 0;
    if (!ReadRemote(process, basic.PebBaseAddress + kPebParametersOffset, block) ||
        !ReadRemote(process, block, parameters))
        return false;

    // Until the process first runs, its texts are given as offsets into the block.
    if ((parameters.Flags & kParametersNormalized) == 0) {
        parameters.CurrentDirectory.Buffer += block;
        parameters.CommandLine.Buffer += block;
    }
    return true;
}

bool MakesSense(const RTL_USER_PROCESS_PARAMETERS& parameters)
{
    return parameters.CurrentDirectory.IsWellFormed() && parameters.CommandLine.IsWellFormed() &&
           parameters.CurrentDirectory.Length / sizeof(WCHAR) < MAX_PATH && parameters.Environment % sizeof(WCHAR) == 0;
}

bool ReadCharacters(HANDLE process, std::uintptr_t address, std::span<WCHAR> characters)
{
    const std::span bytes{reinterpret_cast<BYTE*>(characters.data()), characters.size_bytes()};
    return ReadAvailable(process, address, bytes).size() == bytes.size();
}

bool ReadText(HANDLE process, const TRemoteString& remote, AnsiString& text)
{
    std::wstring wide(remote.Length / sizeof(WCHAR), L'\0');
    if (!ReadCharacters(process, remote.Buffer, wide))
        return false;
    // A process that splits its command line in place leaves terminators within the length.
    text = WideToAnsi(wide.substr(0, wide.find(L'\0')));
    return true;
}

// The block keeps the directory with a closing backslash, which only the root of a drive needs.
void DropClosingBackslash(AnsiString& directory)
{
    if (directory.ends_with('\\') && !directory.ends_with(":\\"))
        directory.pop_back();
}

// The block's length is recorded nowhere, so it is read page by page up to its empty entry. An entry
// that runs into unreadable memory is dropped.
bool ReadEnvironment(HANDLE process, std::uintptr_t start, std::vector<AnsiString>& environment)
{
    std::wstring entry;
    WCHAR page[kPageSize / sizeof(WCHAR)];
    for (size_t offset = 0; offset < kMaxEnvironmentSize;) {
        const std::span piece{page, (kPageSize - (start + offset) % kPageSize) / sizeof(WCHAR)};
        if (!ReadCharacters(process, start + offset, piece))
            return offset > 0;
        offset += piece.size_bytes();

        for (const WCHAR character : piece) {
            if (character != L'\0')
                entry += character;
            else if (entry.empty())
                return true;
            else
                environment.push_back(WideToAnsi(std::exchange(entry, {})));
        }
    }
    return true;
}

} // namespace

BOOL GetProcessStartupInfo(DWORD pid, AnsiString& directory, AnsiString& commandLine,
                           std::vector<AnsiString>& environment)
{
    directory.clear();
    commandLine.clear();
    environment.clear();

    const UniqueHandle process = OpenProcessForReading(pid);
    RTL_USER_PROCESS_PARAMETERS parameters{};
    if (!process || !ReadParameters(process.get(), parameters))
        return FALSE;
    if (!MakesSense(parameters))
        return TRUE;

    if (!ReadText(process.get(), parameters.CurrentDirectory, directory))
        return FALSE;
    DropClosingBackslash(directory);
    return ReadText(process.get(), parameters.CommandLine, commandLine) &&
           ReadEnvironment(process.get(), parameters.Environment, environment);
}
