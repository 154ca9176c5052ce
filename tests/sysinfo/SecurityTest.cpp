#include "sysinfo/Security.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedSystem.h"

#include <doctest/doctest.h>

#include <span>

namespace {

AnsiString ObjectName(ISecurityInformation& bridge)
{
    SI_OBJECT_INFO info{};
    CHECK(bridge.GetObjectInformation(&info) == S_OK);
    CHECK(info.dwFlags == 0xA13);
    CHECK(WideToAnsi(info.pszPageTitle) == "Параметры безопасности объекта");
    return WideToAnsi(info.pszObjectName);
}

std::span<SI_ACCESS> Rights(ISecurityInformation& bridge)
{
    SI_ACCESS* rights = nullptr;
    ULONG count = 0;
    ULONG defaultIndex = 0;
    CHECK(bridge.GetAccessRights(nullptr, 0, &rights, &count, &defaultIndex) == S_OK);
    return {rights, count};
}

} // namespace

TEST_CASE("security: what the editor writes to a process is what it reads back")
{
    const TChildProcess child;
    const TScriptedCall<_EditSecurity> editor{[](HWND, ISecurityInformation* bridge) {
        // Taking and dropping a reference must not destroy the bridge under the editor.
        void* same = nullptr;
        CHECK(bridge->QueryInterface(IID_ISecurityInformation, &same) == S_OK);
        bridge->Release();
        CHECK(bridge->QueryInterface(__uuidof(IClassFactory), &same) == E_NOINTERFACE);
        CHECK(same == nullptr);
        CHECK(ObjectName(*bridge) == "ёж.exe");
        CHECK(Rights(*bridge).size() == 19);

        ACL nobody;
        SECURITY_DESCRIPTOR written;
        InitializeAcl(&nobody, sizeof nobody, ACL_REVISION);
        InitializeSecurityDescriptor(&written, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&written, TRUE, &nobody, FALSE);
        CHECK(bridge->SetSecurity(DACL_SECURITY_INFORMATION, &written) == S_OK);

        PSECURITY_DESCRIPTOR read = nullptr;
        REQUIRE(bridge->GetSecurity(DACL_SECURITY_INFORMATION, &read, FALSE) == S_OK);
        BOOL present = FALSE;
        BOOL defaulted = FALSE;
        ACL* list = nullptr;
        GetSecurityDescriptorDacl(read, &present, &list, &defaulted);
        CHECK((list && list->AceCount == 0));
        CHECK(LocalFree(read) == nullptr);
        return TRUE;
    }};
    CHECK(EditProcessSecurity(nullptr, child.Pid(), "ёж.exe"));
}

TEST_CASE("security: failures reach the editor, and the editor's reaches the caller")
{
    const TScriptedCall<_GetKernelObjectSecurity> get{[](auto...) { return FailWith(ERROR_ACCESS_DENIED); }};
    const TScriptedCall<_SetKernelObjectSecurity> set{[](auto...) { return FailWith(ERROR_ACCESS_DENIED); }};
    const TScriptedCall<_EditSecurity> editor{[](HWND, ISecurityInformation* bridge) {
        CHECK(ObjectName(*bridge) == "Thread #" + IntToStr(GetCurrentThreadId()));
        CHECK(Rights(*bridge).size() == 16);
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        CHECK(bridge->GetSecurity(DACL_SECURITY_INFORMATION, &descriptor, FALSE) == E_FAIL);
        CHECK(bridge->SetSecurity(DACL_SECURITY_INFORMATION, descriptor) == E_FAIL);
        return FailWith(ERROR_CANCELLED);
    }};
    CHECK((!EditThreadSecurity(nullptr, GetCurrentThreadId()) && GetLastError() == ERROR_CANCELLED));
    CHECK((!EditProcessSecurity(nullptr, TScriptedProcesses::kFirstPid, "") &&
           GetLastError() == ERROR_INVALID_PARAMETER));
}
