#include "sysinfo/Handles.h"

#include "sysinfo/ObjectNames.h"
#include "sysinfo/Procs.h"
#include "sysinfo/SystemCounters.h"
#include "toolkit/system/Handle.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>

namespace {

constexpr DWORD kMaintainObjectTypeList = 0x4000;
constexpr ULONG kFirstHandleTableSize = 4096 * sizeof(ULONG);
constexpr ULONG kFirstObjectListSize = 4096;
constexpr ULONG kDefaultNameSize = MAX_PATH * sizeof(WCHAR);

// Milliseconds. A file gets a short while of its own, and the slow ones then share one longer wait, so that a
// process full of busy pipes is listed nearly as fast as one with a single pipe.
constexpr DWORD kWaitPerFile = 5;
constexpr DWORD kWaitForSlowFiles = 500;

// Only a link that leads forward and to a whole record is followed.
template <class TRecord>
std::vector<const TRecord*> FollowChain(std::span<const std::byte> list, std::size_t offset)
{
    std::vector<const TRecord*> chain;
    while (offset < list.size() && list.size() - offset >= sizeof(TRecord)) {
        chain.push_back(reinterpret_cast<const TRecord*>(&list[offset]));
        if (chain.back()->NextEntryOffset <= offset)
            break;
        offset = chain.back()->NextEntryOffset;
    }
    return chain;
}

std::vector<const _SYSTEM_OBJECT_INFORMATION*> ObjectsOfType(std::span<const std::byte> list,
                                                             const _SYSTEM_OBJECT_TYPE_INFORMATION& type)
{
    // A type may have no objects, and then the next type stands where the first of them would.
    if (type.NextEntryOffset != 0 && type.NextEntryOffset < list.size())
        list = list.first(type.NextEntryOffset);
    const std::size_t nameOffset =
        reinterpret_cast<std::uintptr_t>(type.Name.Buffer) - reinterpret_cast<std::uintptr_t>(list.data());
    return FollowChain<_SYSTEM_OBJECT_INFORMATION>(list, nameOffset + type.Name.MaximumLength);
}

bool GetHandlesOf(DWORD pid, std::vector<_SYSTEM_HANDLE_INFORMATION>& entries)
{
    entries = GetSystemHandles();
    if (entries.empty())
        return false;
    std::erase_if(entries, [pid](const _SYSTEM_HANDLE_INFORMATION& entry) { return entry.ProcessId != pid; });
    return true;
}

PROCESS_HANDLE_INFO RecordOf(const _SYSTEM_HANDLE_INFORMATION& entry)
{
    return {entry.ObjectTypeNumber, entry.Flags, entry.Handle, entry.Object, entry.GrantedAccess};
}

UniqueHandle Duplicate(HANDLE process, USHORT handle)
{
    HANDLE duplicate = nullptr;
    const NTSTATUS status = _ZwDuplicateObject(process, ULongToHandle(handle), GetCurrentProcess(), &duplicate, 0, 0,
                                               DUPLICATE_SAME_ACCESS);
    return UniqueHandle{NtSucceeded(status) ? duplicate : nullptr};
}

// Fills in all that can be asked without the risk of blocking; gives the size of buffer to ask for the name with.
ULONG DescribeObject(HANDLE object, PROCESS_HANDLE_INFO& record)
{
    OBJECT_BASIC_INFORMATION basic{};
    if (!NtSucceeded(_ZwQueryObject(object, ObjectBasicInformation, &basic, sizeof basic, nullptr)))
        basic = {};
    record.Attributes = basic.Attributes;
    record.HandleCount = basic.HandleCount;
    record.PointerCount = basic.PointerCount;
    record.PagedPoolCharge = basic.PagedPoolUsage;
    record.NonPagedPoolCharge = basic.NonPagedPoolUsage;
    record.CreateTime = basic.CreateTime;
    record.TypeName = QueryObjectText(object, ObjectTypeInformation, basic.TypeInformationLength + sizeof(WCHAR));
    return basic.NameInformationLength != 0 ? basic.NameInformationLength : kDefaultNameSize;
}

bool MayBeFile(const PROCESS_HANDLE_INFO& record)
{
    return record.TypeName == L"File" || record.TypeName.empty();
}

// A handle, for as long as its process keeps it open.
using THandleKey = std::tuple<DWORD, USHORT, PVOID>;

// The name queries that were still waiting when their list was done. A handle that has one is not asked again until
// it has its answer, or each refresh of the list would leave one more thread waiting on the same file.
std::map<THandleKey, TFileNameQuery> stuckQueries;

struct TLateName
{
    std::size_t Index; // of the record that lacks the name
    THandleKey Key;
    TFileNameQuery Query;
};

void CollectLateNames(std::vector<TLateName>& lateNames, std::vector<PROCESS_HANDLE_INFO>& records)
{
    const DWORD start = GetTickCount();
    for (TLateName& late : lateNames) {
        const DWORD spent = std::min(GetTickCount() - start, kWaitForSlowFiles);
        if (std::optional<std::wstring> name = late.Query.WaitForName(kWaitForSlowFiles - spent))
            records[late.Index].ObjectName = std::move(*name);
        else
            stuckQueries.emplace(late.Key, std::move(late.Query));
    }
}

} // namespace

std::vector<_SYSTEM_HANDLE_INFORMATION> GetSystemHandles()
{
    const TSystemTable table{_NtQuerySystemInformation, SystemHandleInformation, kFirstHandleTableSize};
    if (!table)
        return {};
    const auto* count = reinterpret_cast<const ULONG*>(table.Bytes().data());
    const auto* first = reinterpret_cast<const _SYSTEM_HANDLE_INFORMATION*>(count + 1);
    const std::size_t room = (table.Bytes().size() - sizeof *count) / sizeof *first;
    return {first, first + std::min<std::size_t>(*count, room)};
}

OBJECTS_AND_TYPES GetObjectsAndTypes()
{
    OBJECTS_AND_TYPES result{.Table{_NtQuerySystemInformation, SystemObjectInformation, kFirstObjectListSize}};
    const std::span<const std::byte> list = result.Table.Bytes();
    for (const auto* type : FollowChain<_SYSTEM_OBJECT_TYPE_INFORMATION>(list, 0)) {
        result.Types.emplace(type->TypeNumber, type);
        for (const auto* object : ObjectsOfType(list, *type))
            result.Objects.emplace(object->Object, object);
    }
    return result;
}

bool GetProcessHandles(DWORD pid, std::vector<PROCESS_HANDLE_INFO>& records)
{
    return (GetNtGlobalFlag() & kMaintainObjectTypeList) != 0 ? GetProcessHandlesFromObjectList(pid, records)
                                                              : GetProcessHandlesByDuplication(pid, records);
}

bool GetProcessHandlesFromObjectList(DWORD pid, std::vector<PROCESS_HANDLE_INFO>& records)
{
    records.clear();
    std::vector<_SYSTEM_HANDLE_INFORMATION> entries;
    if (!GetHandlesOf(pid, entries))
        return false;
    const OBJECTS_AND_TYPES list = GetObjectsAndTypes();
    if (!list.Table)
        return false;

    for (const _SYSTEM_HANDLE_INFORMATION& entry : entries) {
        const auto found = list.Objects.find(entry.Object);
        if (found == list.Objects.end())
            continue;
        const _SYSTEM_OBJECT_INFORMATION& object = *found->second;
        PROCESS_HANDLE_INFO& record = records.emplace_back(RecordOf(entry));
        record.HandleCount = object.HandleCount;
        record.PointerCount = object.PointerCount;
        record.PagedPoolCharge = object.PagedPoolCharge;
        record.NonPagedPoolCharge = object.NonPagedPoolCharge;
        record.ObjectName = object.Name.View();
        if (const auto type = list.Types.find(entry.ObjectTypeNumber); type != list.Types.end())
            record.TypeName = type->second->Name.View();
    }
    return true;
}

bool GetProcessHandlesByDuplication(DWORD pid, std::vector<PROCESS_HANDLE_INFO>& records)
{
    records.clear();
    if (!_ZwDuplicateObject || !_ZwQueryObject) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return false;
    }
    const UniqueHandle process{OpenProcess(PROCESS_DUP_HANDLE, FALSE, pid)};
    std::vector<_SYSTEM_HANDLE_INFORMATION> entries;
    if (!process || !GetHandlesOf(pid, entries))
        return false;

    std::erase_if(stuckQueries, [](const auto& stuck) { return !stuck.second.IsPending(); });
    std::vector<TLateName> lateNames;
    for (const _SYSTEM_HANDLE_INFORMATION& entry : entries) {
        UniqueHandle object = Duplicate(process.get(), entry.Handle);
        if (!object)
            continue;
        PROCESS_HANDLE_INFO& record = records.emplace_back(RecordOf(entry));
        const ULONG nameSize = DescribeObject(object.get(), record);
        const THandleKey key{pid, entry.Handle, entry.Object};
        if (!MayBeFile(record))
            record.ObjectName = QueryObjectText(object.get(), ObjectNameInformation, nameSize);
        else if (!stuckQueries.contains(key)) {
            TFileNameQuery query{std::move(object), nameSize};
            if (std::optional<std::wstring> name = query.WaitForName(kWaitPerFile))
                record.ObjectName = std::move(*name);
            else
                lateNames.push_back({records.size() - 1, key, std::move(query)});
        }
    }
    CollectLateNames(lateNames, records);
    return true;
}
