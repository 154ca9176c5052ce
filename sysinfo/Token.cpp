#include "sysinfo/Token.h"

#include "sysinfo/Procs.h"
#include "sysinfo/ReadAhead.h"
#include "toolkit/system/Handle.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr DWORD kTokenUserSize = 256;
constexpr DWORD kAccountNameSize = 256;
constexpr DWORD kPrivilegeNameSize = 128;

static_assert(PROCESS_ALL_ACCESS == 0x1F0FFF, "NT 5.0 refuses the wider mask of later systems");

UniqueHandle OpenToken(DWORD pid, DWORD processAccess, DWORD tokenAccess)
{
    const UniqueHandle process{OpenProcess(processAccess, FALSE, pid)};
    HANDLE token = nullptr;
    if (!process || !_OpenProcessToken(process.get(), tokenAccess, &token))
        return {};
    return UniqueHandle{token};
}

TAccountNamePass* currentPass = nullptr;

std::span<const std::byte> SidBytes(const SID* sid)
{
    return {reinterpret_cast<const std::byte*>(sid),
            offsetof(SID, SubAuthority) + sid->SubAuthorityCount * sizeof(DWORD)};
}

// A TOKEN_PRIVILEGES record together with the entries that run on past its declared end.
class TPrivilegeSet
{
public:
    explicit TPrivilegeSet(size_t extraBytes) : bytes_(sizeof(TOKEN_PRIVILEGES) + extraBytes) {}

    TOKEN_PRIVILEGES* Record() { return reinterpret_cast<TOKEN_PRIVILEGES*>(bytes_.data()); }
    std::span<LUID_AND_ATTRIBUTES> Entries() { return {Record()->Privileges, Record()->PrivilegeCount}; }

private:
    std::vector<std::byte> bytes_;
};

BOOL NameAccount(const SID* sid, std::span<char> text)
{
    if (const AnsiString* known = TAccountNamePass::Find(sid)) {
        CopyText(text, *known);
        return TRUE;
    }

    char account[kAccountNameSize] = {};
    char domain[kAccountNameSize] = {};
    DWORD accountSize = sizeof account;
    DWORD domainSize = sizeof domain;
    SID_NAME_USE use{};
    if (!_LookupAccountSid(nullptr, const_cast<SID*>(sid), account, &accountSize, domain, &domainSize, &use))
        return FALSE;

    const AnsiString name = *domain ? AnsiString{domain} + '\\' + account : AnsiString{account};
    TAccountNamePass::Keep(sid, name);
    CopyText(text, name);
    return TRUE;
}

} // namespace

BOOL GetProcessUserName(DWORD pid, std::span<char> text)
{
    const UniqueHandle token = OpenToken(pid, PROCESS_QUERY_INFORMATION, TOKEN_READ);
    alignas(TOKEN_USER) std::byte user[kTokenUserSize];
    DWORD size = 0;
    if (!token || !_GetTokenInformation(token.get(), TokenUser, user, sizeof user, &size))
        return FALSE;
    return NameAccount(static_cast<const SID*>(reinterpret_cast<TOKEN_USER*>(user)->User.Sid), text);
}

void KeepProcessAccount(const TIdentity& process, const SID* account)
{
    const auto bytes = SidBytes(account);
    TReadAhead<std::vector<std::byte>>::Store().Keep(process, {bytes.begin(), bytes.end()});
}

BOOL GetProcessUserName(const TIdentity& process, std::span<char> text)
{
    if (const auto account = TReadAhead<std::vector<std::byte>>::Store().Take(process))
        return NameAccount(reinterpret_cast<const SID*>(account->data()), text);
    return GetProcessUserName(process.Id, text);
}

TAccountNamePass::TAccountNamePass() : outer_{std::exchange(currentPass, this)} {}

TAccountNamePass::~TAccountNamePass()
{
    currentPass = outer_;
}

const AnsiString* TAccountNamePass::Find(const SID* account)
{
    if (currentPass == nullptr)
        return nullptr;
    const auto bytes = SidBytes(account);
    const auto found = std::ranges::find_if(
        currentPass->names_, [bytes](const auto& known) { return std::ranges::equal(known.first, bytes); });
    return found != currentPass->names_.end() ? &found->second : nullptr;
}

void TAccountNamePass::Keep(const SID* account, const AnsiString& name)
{
    if (currentPass == nullptr)
        return;
    const auto bytes = SidBytes(account);
    currentPass->names_.emplace_back(std::vector<std::byte>{bytes.begin(), bytes.end()}, name);
}

BOOL GetProcessPrivileges(DWORD pid, std::vector<TPrivilege>& privileges)
{
    const UniqueHandle token = OpenToken(pid, PROCESS_ALL_ACCESS, TOKEN_QUERY);
    if (!token)
        return FALSE;

    DWORD size = 0;
    _GetTokenInformation(token.get(), TokenPrivileges, nullptr, 0, &size);
    TPrivilegeSet held{size};
    if (!_GetTokenInformation(token.get(), TokenPrivileges, held.Record(), size, &size))
        return FALSE;

    std::vector<TPrivilege> named;
    for (LUID_AND_ATTRIBUTES& entry : held.Entries()) {
        char name[kPrivilegeNameSize] = {};
        DWORD nameSize = sizeof name;
        if (!_LookupPrivilegeName("", &entry.Luid, name, &nameSize))
            return FALSE;
        named.push_back({name, (entry.Attributes & SE_PRIVILEGE_ENABLED) != 0});
    }
    privileges = std::move(named);
    return TRUE;
}

BOOL SetProcessPrivileges(DWORD pid, std::span<const TPrivilege> privileges)
{
    const UniqueHandle token = OpenToken(pid, PROCESS_ALL_ACCESS, TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY);
    if (!token)
        return FALSE;

    TPrivilegeSet wanted{privileges.size() * sizeof(LUID_AND_ATTRIBUTES)};
    wanted.Record()->PrivilegeCount = privileges.size();
    for (auto entry = wanted.Entries().begin(); const TPrivilege& privilege : privileges) {
        if (!_LookupPrivilegeValue(nullptr, privilege.Name.c_str(), &entry->Luid))
            return FALSE;
        entry->Attributes = privilege.Enabled ? SE_PRIVILEGE_ENABLED : 0;
        ++entry;
    }

    // The call succeeds even when it assigns nothing, and says so only through the last error.
    SetLastError(ERROR_SUCCESS);
    return _AdjustTokenPrivileges(token.get(), FALSE, wanted.Record(), 0, nullptr, nullptr) &&
           GetLastError() != ERROR_NOT_ALL_ASSIGNED;
}

BOOL SetProcessPrivilege(DWORD pid, std::string_view name, bool enable)
{
    const TPrivilege privilege{AnsiString{name}, enable};
    return SetProcessPrivileges(pid, {&privilege, 1});
}
