// The account and the privileges in the token of a process. A function that fails leaves the reason as
// the last error and its results untouched.
#pragma once

#include "sysinfo/Identity.h"
#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"

#include <windows.h>

#include <span>
#include <string_view>
#include <vector>

struct TPrivilege
{
    AnsiString Name;
    bool Enabled = false;

    bool operator==(const TPrivilege&) const = default;
};

// "DOMAIN\account", or the account alone when it has no domain; cut to fit.
BOOL GetProcessUserName(DWORD pid, std::span<char> text);

// Another thread may read the accounts of processes ahead and keep them here. The second form of GetProcessUserName
// takes the account kept for the process, if there is one, and reads it otherwise.
void KeepProcessAccount(const TIdentity& process, const SID* account);
BOOL GetProcessUserName(const TIdentity& process, std::span<char> text);

// Most processes run under one of a few accounts, and the name of each takes the system long to find. While an object
// of this class lives, GetProcessUserName asks for each account's name once: one pass over the processes may assume
// that no account is renamed during it. Only the main thread makes passes.
class TAccountNamePass : NonCopyable
{
public:
    TAccountNamePass();
    ~TAccountNamePass();

    // The name found for that account in this pass, or null.
    static const AnsiString* Find(const SID* account);
    static void Keep(const SID* account, const AnsiString& name);

private:
    std::vector<std::pair<std::vector<std::byte>, AnsiString>> names_;
    TAccountNamePass* outer_;
};

// In the token's order.
BOOL GetProcessPrivileges(DWORD pid, std::vector<TPrivilege>& privileges);

// One adjustment for all. When the token lacks some of them, the others are still set, and the result
// is FALSE with ERROR_NOT_ALL_ASSIGNED.
BOOL SetProcessPrivileges(DWORD pid, std::span<const TPrivilege> privileges);
BOOL SetProcessPrivilege(DWORD pid, std::string_view name, bool enable);
