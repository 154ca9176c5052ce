#include "sysinfo/Handles.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedSystem.h"

#include <doctest/doctest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <new>

namespace {

using TRecords = std::vector<PROCESS_HANDLE_INFO>;

constexpr DWORD kDeadline = 60'000;
constexpr DWORD kPid = TScriptedProcesses::kFirstPid;

const PROCESS_HANDLE_INFO* Find(const TRecords& records, HANDLE handle)
{
    const auto found = std::ranges::find(records, HandleToULong(handle), &PROCESS_HANDLE_INFO::Handle);
    return found != records.end() ? &*found : nullptr;
}

AnsiString Describe(const PROCESS_HANDLE_INFO* record)
{
    if (!record)
        return "missing";
    const AnsiString name = WideToAnsi(record->ObjectName);
    return WideToAnsi(record->TypeName) + ":" + name.substr(name.rfind('\\') + 1);
}

std::size_t OwnThreadCount()
{
    const UniqueHandle snapshot = AdoptFileHandle(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{.dwSize = sizeof entry};
    std::size_t count = 0;
    for (bool more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

PVOID ObjectAt(ULONG number)
{
    return ULongToPtr(0x80000000 + number);
}

// Lays an object list out in the caller's buffer, since the names in it are absolute addresses.
class TObjectListWriter
{
public:
    explicit TObjectListWriter(void* buffer) : start_{static_cast<char*>(buffer)} {}

    void AddType(ULONG number, std::wstring_view name)
    {
        Append(type_, name).TypeNumber = number;
        object_ = nullptr;
    }

    void AddObject(ULONG number, std::wstring_view name)
    {
        _SYSTEM_OBJECT_INFORMATION& object = Append(object_, name);
        object.Object = ObjectAt(number);
        object.PointerCount = 10 + number;
        object.HandleCount = 20 + number;
        object.PagedPoolCharge = 30 + number;
        object.NonPagedPoolCharge = 40 + number;
    }

private:
    template <class TRecord>
    TRecord& Append(TRecord*& last, std::wstring_view name)
    {
        if (last)
            last->NextEntryOffset = used_;
        last = new (start_ + used_) TRecord{};
        const auto length = static_cast<USHORT>(name.size() * sizeof(WCHAR));
        if (length > 0) {
            last->Name = {length, static_cast<USHORT>((length + 4) & ~3), reinterpret_cast<PWSTR>(last + 1)};
            name.copy(last->Name.Buffer, name.size());
        }
        used_ += sizeof(TRecord) + last->Name.MaximumLength;
        return *last;
    }

    char* start_;
    ULONG used_ = 0;
    _SYSTEM_OBJECT_TYPE_INFORMATION* type_ = nullptr;
    _SYSTEM_OBJECT_INFORMATION* object_ = nullptr;
};

void ScriptKernelWithObjectLists(TScriptedSystemInfo& system)
{
    struct
    {
        ULONG Count = 3000; // more than the first buffer holds
        _SYSTEM_HANDLE_INFORMATION Entries[3000]{};
    } table;
    const _SYSTEM_HANDLE_INFORMATION known[] = {
        {kPid, 9, 1, 4, ObjectAt(3), 0x1F0003}, {kPid + 4, 5, 0, 8, ObjectAt(1)}, {kPid, 5, 0, 12, ObjectAt(99)},
        {kPid, 5, 0, 16, ObjectAt(2)},          {kPid, 77, 0, 20, ObjectAt(1)},
    };
    std::ranges::copy_backward(known, std::end(table.Entries));
    system.Answer(SystemHandleInformation, table);
    system.Answer(SystemGlobalFlag, DWORD{0x4000});
}

} // namespace

TEST_CASE("handles: those of a real process")
{
    BindEntryPoints();
    const TChildProcess child;
    const Child::TFacts& facts = child.Facts();
    TRecords records;
    const auto checkNames = [&] {
        // On a loaded machine even an idle file can miss the moment that it is given.
        const DWORD start = GetTickCount();
        do
            REQUIRE(GetProcessHandles(child.Pid(), records));
        while (Describe(Find(records, facts.File)) == "File:" && GetTickCount() - start < kDeadline);
        CHECK(Describe(Find(records, facts.NamedEvent)) == Format("Event:%s", &facts.EventName[0]));
        CHECK(Describe(Find(records, facts.UnnamedEvent)) == "Event:");
        CHECK(Describe(Find(records, facts.File)) == Format("File:%s", Child::kImageName));
    };
    checkNames();
    const PROCESS_HANDLE_INFO first = *Find(records, facts.UnnamedEvent);
    CHECK(first.GrantedAccess == EVENT_ALL_ACCESS);
    CHECK(first.PointerCount > 0);

    // Now with buffers that are too small, and a driver that does not say by how much.
    const TScriptedCall<_ZwQueryObject> terse{
        [real = _ZwQueryObject](HANDLE object, auto infoClass, void* buffer, ULONG size, ULONG*) {
            const NTSTATUS status = real(object, infoClass, buffer, size, nullptr);
            if (infoClass == ObjectBasicInformation)
                static_cast<OBJECT_BASIC_INFORMATION*>(buffer)->NameInformationLength = 10;
            return status;
        }};
    const TScriptedCall<_ZwDuplicateObject> picky{[&](HANDLE process, HANDLE source, auto... rest) -> NTSTATUS {
        return source == facts.Mutex ? kStatusDenied : picky.PassOn(process, source, rest...);
    }};
    const std::size_t count = records.size();
    checkNames();
    CHECK(records.size() == count - 1);
    CHECK(Find(records, facts.Mutex) == nullptr);
    // A duplicate left open by the first listing would count.
    CHECK(Find(records, facts.UnnamedEvent)->PointerCount == first.PointerCount);
}

TEST_CASE("handles: a file whose name never comes keeps its other fields")
{
    BindEntryPoints();
    const TChildProcess child;
    // The workers stay blocked to the end, so this also shows that they do not hold up the exit.
    const TScriptedCall<_ZwQueryObject> blocking{[&, caller = GetCurrentThreadId()](auto... arguments) -> NTSTATUS {
        if (GetCurrentThreadId() != caller)
            Sleep(INFINITE);
        return blocking.PassOn(arguments...);
    }};

    TRecords records;
    const std::size_t threadsBefore = OwnThreadCount();
    CHECK(GetProcessHandles(child.Pid(), records));
    CHECK(Describe(Find(records, child.Facts().File)) == "File:");
    CHECK(Describe(Find(records, child.Facts().NamedEvent)) == Format("Event:%s", &child.Facts().EventName[0]));

    // Asking again must not leave a second worker waiting on the same file.
    const std::size_t threadsWaiting = OwnThreadCount();
    CHECK(threadsWaiting > threadsBefore);
    CHECK(GetProcessHandles(child.Pid(), records));
    CHECK(Describe(Find(records, child.Facts().File)) == "File:");
    CHECK(OwnThreadCount() <= threadsWaiting);
}

TEST_CASE("handles: the object list is joined with the handle table")
{
    TScriptedSystemInfo system;
    ScriptKernelWithObjectLists(system);
    const TScriptedCall<_NtQuerySystemInformation> objects{
        [&](auto infoClass, void* buffer, ULONG size, ULONG* needed) -> NTSTATUS {
            if (infoClass != SystemObjectInformation)
                return objects.PassOn(infoClass, buffer, size, needed);
            if (size < 10'000)
                return STATUS_INFO_LENGTH_MISMATCH;
            TObjectListWriter list{buffer};
            list.AddType(5, L"Event");
            list.AddObject(1, L"Ready");
            list.AddObject(2, L"");
            list.AddType(7, L"Unused");
            list.AddType(9, L"Key");
            list.AddObject(3, L"Software");
            return STATUS_SUCCESS;
        }};

    CHECK(GetObjectsAndTypes().Objects.size() == 3);
    TRecords records;
    REQUIRE(GetProcessHandles(kPid, records));
    AnsiString listing;
    for (const PROCESS_HANDLE_INFO& r : records)
        listing += Format("%d %s %d %X %d %d %d %d; ", r.Handle, Describe(&r), r.Flags, r.GrantedAccess, r.PointerCount,
                          r.HandleCount, r.PagedPoolCharge, r.NonPagedPoolCharge);
    CHECK(listing == "4 Key:Software 1 1F0003 13 23 33 43; 16 Event: 0 0 12 22 32 42; 20 :Ready 0 0 11 21 31 41; ");
}

TEST_CASE("handles: failures give no records and keep their reason")
{
    TScriptedSystemInfo system;
    const auto failure = [](DWORD pid) {
        TRecords records(1);
        const bool succeeded = GetProcessHandles(pid, records);
        return !succeeded && records.empty() ? static_cast<LONG>(GetLastError()) : 0;
    };
    CHECK(failure(kPid) == ERROR_INVALID_PARAMETER);
    {
        const ValueGuard unbound{_ZwQueryObject, nullptr};
        CHECK(failure(GetCurrentProcessId()) == ERROR_PROC_NOT_FOUND);
    }
    system.Fail(SystemHandleInformation);
    CHECK(failure(GetCurrentProcessId()) == kStatusDenied);

    ScriptKernelWithObjectLists(system);
    system.Fail(SystemObjectInformation);
    CHECK(failure(kPid) == kStatusDenied);
}
