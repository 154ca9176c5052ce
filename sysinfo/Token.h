// The account and the privileges in the token of a process. A function that fails leaves the reason as
// the last error and its results untouched.
#pragma once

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

// In the token's order.
BOOL GetProcessPrivileges(DWORD pid, std::vector<TPrivilege>& privileges);

// One adjustment for all. When the token lacks some of them, the others are still set, and the result
// is FALSE with ERROR_NOT_ALL_ASSIGNED.
BOOL SetProcessPrivileges(DWORD pid, std::span<const TPrivilege> privileges);
BOOL SetProcessPrivilege(DWORD pid, std::string_view name, bool enable);
