#include "sysinfo/Token.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedCall.h"

#include <doctest/doctest.h>

#include <algorithm>

namespace {

std::vector<TPrivilege> PrivilegesOf(const TChildProcess& child)
{
    BindEntryPoints();
    std::vector<TPrivilege> privileges;
    REQUIRE(GetProcessPrivileges(child.Pid(), privileges));
    return privileges;
}

bool Holds(const TChildProcess& child, const TPrivilege& privilege)
{
    return std::ranges::count(PrivilegesOf(child), privilege) == 1;
}

} // namespace

TEST_CASE("privileges are read and set")
{
    const TChildProcess child;
    CHECK(Holds(child, {"SeChangeNotifyPrivilege", true})); // and enabled by default, which is another bit

    CHECK(SetProcessPrivilege(child.Pid(), "SeShutdownPrivilege", true));
    CHECK(Holds(child, {"SeShutdownPrivilege", true}));

    std::vector<TPrivilege> opposite = PrivilegesOf(child);
    for (TPrivilege& privilege : opposite)
        privilege.Enabled = !privilege.Enabled;
    CHECK(SetProcessPrivileges(child.Pid(), opposite));
    CHECK(PrivilegesOf(child) == opposite);

    const TPrivilege withUnknown[] = {{"SeShutdownPrivilege", true}, {"SeNoSuchPrivilege", true}};
    CHECK_FALSE(SetProcessPrivileges(child.Pid(), withUnknown));
    CHECK(GetLastError() == ERROR_NO_SUCH_PRIVILEGE);
    CHECK(PrivilegesOf(child) == opposite);

    CHECK_FALSE(SetProcessPrivilege(child.Pid(), "SeCreateTokenPrivilege", true));
    CHECK(GetLastError() == ERROR_NOT_ALL_ASSIGNED);
}

TEST_CASE("a user name is domain and account, cut to fit")
{
    const struct
    {
        AnsiString Domain;
        AnsiString Account;
        AnsiString Expected;
    } cases[] = {
        {"NT AUTHORITY", "LOCAL SERVICE", "NT AUTHORITY\\LOCAL SERVICE"},
        {"", "Все", "Все"},
        {AnsiString(255, 'd'), AnsiString(255, 'a'), AnsiString(255, 'd') + "\\aaa"},
    };
    for (const auto& names : cases) {
        const TScriptedCall<_LookupAccountSid> lookUp{
            [&](auto, auto, char* account, DWORD* accountSize, char* domain, DWORD* domainSize, auto) {
                CopyText({account, *accountSize}, names.Account);
                CopyText({domain, *domainSize}, names.Domain);
                return TRUE;
            }};
        char text[MAX_PATH] = {};
        CHECK(GetProcessUserName(GetCurrentProcessId(), text));
        CHECK(text == names.Expected);
    }
}

TEST_CASE("a token that cannot be read leaves the results alone and the reason intact")
{
    const TScriptedCall<_GetTokenInformation> denied{[](auto...) { return FailWith(ERROR_ACCESS_DENIED); }};
    char text[MAX_PATH] = "former";
    CHECK_FALSE(GetProcessUserName(GetCurrentProcessId(), text));
    CHECK(GetLastError() == ERROR_ACCESS_DENIED);
    CHECK(AnsiString{text} == "former");

    std::vector<TPrivilege> privileges;
    CHECK_FALSE(GetProcessPrivileges(GetCurrentProcessId(), privileges));
    CHECK(GetLastError() == ERROR_ACCESS_DENIED);
}

TEST_CASE("within a pass, an account's name is asked for once; outside of one, every time")
{
    int lookUps = 0;
    const TScriptedCall<_LookupAccountSid> lookUp{
        [&](auto, auto, char* account, DWORD* accountSize, char* domain, DWORD* domainSize, auto) {
            CopyText({account, *accountSize}, Format("user%d", ++lookUps));
            CopyText({domain, *domainSize}, "");
            return TRUE;
        }};
    const auto nameOf = [](DWORD pid) {
        char text[MAX_PATH] = {};
        CHECK(GetProcessUserName(pid, text));
        return AnsiString{text};
    };
    const TChildProcess child;
    {
        const TAccountNamePass pass;
        CHECK(nameOf(GetCurrentProcessId()) == "user1");
        CHECK(nameOf(child.Pid()) == "user1");
    }
    CHECK(nameOf(child.Pid()) == "user2");
    CHECK(nameOf(child.Pid()) == "user3");
    const TAccountNamePass next;
    CHECK(nameOf(child.Pid()) == "user4");
}

TEST_CASE("an account read ahead is named once, and only for the same process")
{
    BindEntryPoints();
    const TChildProcess child;
    const TIdentity same = child.Identity();
    const TIdentity earlier{same.Id, same.CreateStamp - 1};

    const auto nameOf = [](const TIdentity& process) {
        char text[MAX_PATH] = {};
        CHECK(GetProcessUserName(process, text));
        return AnsiString{text};
    };
    char own[MAX_PATH] = {};
    REQUIRE(GetProcessUserName(child.Pid(), own));
    SID system{.Revision = SID_REVISION, .SubAuthorityCount = 1, .IdentifierAuthority = SECURITY_NT_AUTHORITY};
    system.SubAuthority[0] = SECURITY_LOCAL_SYSTEM_RID;
    KeepProcessAccount(earlier, &system);
    CHECK(nameOf(same) == own);
    KeepProcessAccount(same, &system);
    CHECK(nameOf(same) == "NT AUTHORITY\\SYSTEM");
    CHECK(nameOf(same) == own);
}
