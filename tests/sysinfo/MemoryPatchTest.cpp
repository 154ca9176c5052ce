// Writing into a real process across pages of different protections.
#include "sysinfo/MemoryPatch.h"

#include "sysinfo/ProcessMemory.h"
#include "tests/support/ChildProcess.h"

#include <doctest/doctest.h>

namespace {

using TProtections = std::vector<DWORD>;

struct TPatchFixture
{
    // The range takes the last byte of the first page, the first of the last, and all between.
    void Lay(const TProtections& protections)
    {
        Pages = Child.Allocate(protections.size() * kPageSize, "-");
        PageCount = protections.size();
        for (size_t page = 0; page < PageCount; ++page) {
            DWORD former = 0;
            REQUIRE(VirtualProtectEx(Child.Handle(), Pages + page * kPageSize, kPageSize, protections[page], &former));
        }
        Start = reinterpret_cast<std::uintptr_t>(Pages) + kPageSize - 1;
        Bytes.assign((PageCount - 2) * kPageSize + 2, '+');
    }

    TProtections Protections() const
    {
        TProtections found;
        for (size_t page = 0; page < PageCount; ++page) {
            MEMORY_BASIC_INFORMATION region{};
            VirtualQueryEx(Child.Handle(), Pages + page * kPageSize, &region, sizeof region);
            found.push_back(region.Protect);
        }
        return found;
    }

    TChildProcess Child;
    BYTE* Pages = nullptr;
    size_t PageCount = 0;
    std::uintptr_t Start = 0;
    std::vector<BYTE> Bytes;
};

} // namespace

TEST_CASE_FIXTURE(TPatchFixture, "memory patch: code stays executable, and each page gets its own protection back")
{
    const TProtections own = {PAGE_READONLY, PAGE_NOACCESS, PAGE_READWRITE | PAGE_GUARD, PAGE_READWRITE,
                              PAGE_EXECUTE_READ};
    Lay(own);
    {
        const TWritableRange range{Child.Handle(), Start, Bytes.size()};
        CHECK(Protections() ==
              TProtections{PAGE_READWRITE, PAGE_READWRITE, PAGE_READWRITE, PAGE_READWRITE, PAGE_EXECUTE_READWRITE});
    }

    CHECK(PatchProcessMemory(Child.Pid(), Start, Bytes));
    CHECK(Protections() == own);
    CHECK(Child.Read(Pages + kPageSize - 2, 2) == "-+");
    CHECK(Child.Read(Pages + 4 * kPageSize, 2) == "+-");
}

TEST_CASE_FIXTURE(TPatchFixture, "memory patch: a range that ends in missing memory is left as it was")
{
    Lay({PAGE_READWRITE, PAGE_EXECUTE_READ, PAGE_READWRITE});
    REQUIRE(VirtualFreeEx(Child.Handle(), Pages + 2 * kPageSize, kPageSize, MEM_DECOMMIT));
    const TProtections own = Protections();

    const BOOL written = PatchProcessMemory(Child.Pid(), Start, Bytes);
    const DWORD error = GetLastError();
    CHECK(!written);
    CHECK(error == ERROR_INVALID_ADDRESS);
    CHECK(Protections() == own);
    CHECK(Child.Read(Pages + kPageSize - 1, 2) == "--");
}
