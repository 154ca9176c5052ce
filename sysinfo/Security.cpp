#include "sysinfo/Security.h"

#include "sysinfo/Procs.h"
#include "toolkit/core/Guards.h"
#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <span>
#include <string>
#include <vector>

namespace {

struct AccessRight
{
    const WCHAR* Name;
    ACCESS_MASK AccessMask;
};

constexpr AccessRight kProcessRights[] = {
    {L"All Access", PROCESS_ALL_ACCESS},
    {L"Standard Rights", STANDARD_RIGHTS_REQUIRED},
    {L"Terminate", PROCESS_TERMINATE},
    {L"Create Thread", PROCESS_CREATE_THREAD},
    {L"Set Session ID", PROCESS_SET_SESSIONID},
    {L"VM Operation", PROCESS_VM_OPERATION},
    {L"VM Read", PROCESS_VM_READ},
    {L"VM Write", PROCESS_VM_WRITE},
    {L"Duplicate Handle", PROCESS_DUP_HANDLE},
    {L"Create Process", PROCESS_CREATE_PROCESS},
    {L"Set Quota", PROCESS_SET_QUOTA},
    {L"Set Information", PROCESS_SET_INFORMATION},
    {L"Query Information", PROCESS_QUERY_INFORMATION},
    {L"Suspend & Resume", PROCESS_SUSPEND_RESUME},
    {L"Delete", DELETE},
    {L"Read Control", READ_CONTROL},
    {L"Write DAC", WRITE_DAC},
    {L"Write Owner", WRITE_OWNER},
    {L"Synchronize", SYNCHRONIZE},
};

constexpr AccessRight kThreadRights[] = {
    {L"All Access", THREAD_ALL_ACCESS},
    {L"Standard Rights", STANDARD_RIGHTS_REQUIRED},
    {L"Direct Impersonation", THREAD_DIRECT_IMPERSONATION},
    {L"Get Context", THREAD_GET_CONTEXT},
    {L"Impersonate", THREAD_IMPERSONATE},
    {L"Query Information", THREAD_QUERY_INFORMATION},
    {L"Set Context", THREAD_SET_CONTEXT},
    {L"Set Information", THREAD_SET_INFORMATION},
    {L"Set Token", THREAD_SET_THREAD_TOKEN},
    {L"Suspend & Resume", THREAD_SUSPEND_RESUME},
    {L"Terminate", THREAD_TERMINATE},
    {L"Delete", DELETE},
    {L"Read Control", READ_CONTROL},
    {L"Write DAC", WRITE_DAC},
    {L"Write Owner", WRITE_OWNER},
    {L"Synchronize", SYNCHRONIZE},
};

// Headers for later systems widen both, and NT 5 refuses the wider masks.
static_assert(PROCESS_ALL_ACCESS == 0x1F0FFF && THREAD_ALL_ACCESS == 0x1F03FF);

// What the editor sees of a kernel object. It deletes itself with its last reference; the handle is the opener's.
class TObjectSecurityInfo final : public ISecurityInformation
{
public:
    TObjectSecurityInfo(HANDLE object, std::string_view name, std::span<const AccessRight> rights)
        : hObject{object}, ObjectName{AnsiToWide(name.substr(0, MAX_PATH - 1))}
    {
        for (const AccessRight& right : rights)
            psi.push_back({nullptr, right.AccessMask, right.Name, SI_ACCESS_GENERAL | SI_ACCESS_SPECIFIC});
    }

    STDMETHODIMP QueryInterface(REFIID id, void** result) override
    {
        if (id != IID_ISecurityInformation && id != __uuidof(IUnknown)) {
            *result = nullptr;
            return E_NOINTERFACE;
        }
        *result = static_cast<ISecurityInformation*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_cRef; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --m_cRef;
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHODIMP GetObjectInformation(PSI_OBJECT_INFO info) override
    {
        *info = {.dwFlags = SI_EDIT_ALL | SI_ADVANCED | SI_NO_ACL_PROTECT | SI_PAGE_TITLE,
                 .hInstance = GetModuleHandleA(nullptr),
                 .pszObjectName = ObjectName.data(),
                 .pszPageTitle = title_.data()};
        return S_OK;
    }

    STDMETHODIMP GetSecurity(SECURITY_INFORMATION requested, PSECURITY_DESCRIPTOR* result, BOOL) override
    {
        DWORD size = 0;
        if (_GetKernelObjectSecurity(hObject, requested, nullptr, 0, &size) ||
            GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return E_FAIL;
        UniqueResource<HLOCAL, LocalFree> descriptor{LocalAlloc(LPTR, size)};
        if (!descriptor || !_GetKernelObjectSecurity(hObject, requested, descriptor.get(), size, &size))
            return E_FAIL;
        *result = descriptor.release(); // the editor frees it
        return S_OK;
    }

    STDMETHODIMP SetSecurity(SECURITY_INFORMATION changed, PSECURITY_DESCRIPTOR descriptor) override
    {
        return _SetKernelObjectSecurity(hObject, changed, descriptor) ? S_OK : E_FAIL;
    }

    STDMETHODIMP GetAccessRights(const GUID* objectType, DWORD, PSI_ACCESS* accesses, ULONG* count,
                                 ULONG* defaultIndex) override
    {
        for (SI_ACCESS& access : psi)
            access.pguid = objectType;
        *accesses = psi.data();
        *count = psi.size();
        *defaultIndex = 0;
        return S_OK;
    }

    STDMETHODIMP MapGeneric(const GUID*, UCHAR*, ACCESS_MASK*) override { return S_OK; }

    STDMETHODIMP GetInheritTypes(PSI_INHERIT_TYPE* types, ULONG* count) override
    {
        *types = nullptr;
        *count = 0;
        return S_OK;
    }

    STDMETHODIMP PropertySheetPageCallback(HWND, UINT, SI_PAGE_TYPE) override { return S_OK; }

private:
    ~TObjectSecurityInfo() = default;

    ULONG m_cRef = 0;
    HANDLE hObject;
    std::wstring ObjectName;
    std::wstring title_ = L"Параметры безопасности объекта";
    std::vector<SI_ACCESS> psi;
};

BOOL RunEditor(HWND owner, HANDLE object, std::string_view name, std::span<const AccessRight> rights)
{
    // A reference of our own: an editor that fails early may never take one, and so never drop the last.
    ISecurityInformation* bridge = new TObjectSecurityInfo{object, name, rights};
    bridge->AddRef();
    const ScopeExit release{[bridge] { bridge->Release(); }};
    return _EditSecurity(owner, bridge);
}

} // namespace

BOOL EditProcessSecurity(HWND owner, DWORD pid, std::string_view processName)
{
    const UniqueHandle process{OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid)};
    return process && RunEditor(owner, process.get(), processName, kProcessRights);
}

BOOL EditThreadSecurity(HWND owner, DWORD tid)
{
    const UniqueHandle thread{OpenThread(THREAD_ALL_ACCESS, FALSE, tid)};
    return thread && RunEditor(owner, thread.get(), Format("Thread #%lu", tid), kThreadRights);
}
