#include "sysinfo/StartupInfo.h"

#include "sysinfo/ProcessMemory.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedCall.h"

#include <doctest/doctest.h>

#include <algorithm>

namespace {

// Where the parameters block keeps them; a text is two 16-bit lengths and an address.
constexpr std::uintptr_t kDirectory = 0x24;
constexpr std::uintptr_t kCommandLine = 0x40;
constexpr std::uintptr_t kEnvironment = 0x48;
constexpr std::uintptr_t kTextAddress = 4;

struct TStartupFixture
{
    TStartupFixture() { BindEntryPoints(); }

    bool Read() { return GetProcessStartupInfo(Target.Pid(), Directory, CommandLine, Environment); }

    template <class TValue>
    void Damage(std::uintptr_t offset, TValue value) const
    {
        std::uintptr_t basic[6] = {};
        _NtQueryInformationProcess(Target.Handle(), ProcessBasicInformation, basic, sizeof basic, nullptr);
        BYTE* block = nullptr;
        REQUIRE(ReadRemote(Target.Handle(), basic[1] + 0x10, block));
        REQUIRE(WriteProcessMemory(Target.Handle(), block + offset, &value, sizeof value, nullptr));
    }

    TChildProcess Target;
    AnsiString Directory;
    AnsiString CommandLine;
    std::vector<AnsiString> Environment;
};

} // namespace

TEST_CASE_FIXTURE(TStartupFixture, "the start-up texts of another process are its own")
{
    REQUIRE(Read());
    CHECK(Directory == Target.Facts().Directory);
    CHECK(CommandLine == Target.CommandLine());
    CHECK(std::ranges::count(Environment, "TRAVOSCOPE_CHILD=ёжик") == 1);
    CHECK(std::ranges::count(Environment, "TRAVOSCOPE_FOREIGN=a?z") == 1);
}

TEST_CASE_FIXTURE(TStartupFixture, "no length or pointer in the parameters block is trusted")
{
    // An environment without an end, which runs into a page that cannot be read.
    constexpr std::wstring_view kUnended{L"A=1\0B=2\0C=", 10};
    constexpr size_t kSize = kUnended.size() * sizeof(WCHAR);
    BYTE* const page = Target.Allocate(2 * kPageSize);
    REQUIRE(VirtualFreeEx(Target.Handle(), page + kPageSize, kPageSize, MEM_DECOMMIT));
    REQUIRE(WriteProcessMemory(Target.Handle(), page + kPageSize - kSize, kUnended.data(), kSize, nullptr));
    Damage(kEnvironment, page + kPageSize - kSize);
    CHECK(Read());
    CHECK(Environment == std::vector<AnsiString>{"A=1", "B=2"});

    Damage(kEnvironment, Target.Facts().NoAccessPage);
    CHECK_FALSE(Read());
    CHECK(CommandLine == Target.CommandLine());

    // Only its first character can be read.
    Damage(kCommandLine + kTextAddress, Target.Facts().NoAccessPage - sizeof(WCHAR));
    CHECK_FALSE(Read());
    CHECK(GetLastError() == ERROR_NOACCESS);
    CHECK(CommandLine.empty());

    // Longer than its buffer; odd; as long as no directory can be.
    for (const LONG lengths : {MAKELONG(12, 10), MAKELONG(9, 10), MAKELONG(520, 520)}) {
        Damage(kDirectory, lengths);
        CHECK(Read());
        CHECK((Directory.empty() && CommandLine.empty() && Environment.empty()));
    }
}
