#include "toolkit/system/Thread.h"

#include "toolkit/system/SystemError.h"

#include <process.h>

namespace {

constexpr UINT kServeMessage = WM_APP;

template <class Handle>
Handle Checked(Handle handle)
{
    if (handle == nullptr)
        throw ESystemError{"Невозможно создать поток", GetLastError()};
    return handle;
}

} // namespace

TThread::TThread()
    : window_{Checked(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))},
      requested_{Checked(CreateEventA(nullptr, FALSE, FALSE, nullptr))}, served_{Checked(CreateEventA(nullptr, FALSE,
                                                                                                      FALSE, nullptr))}
{
    SetWindowLongPtrA(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
}

TThread::~TThread()
{
    ServeUntilEnded();
}

void TThread::Start()
{
    if (!thread_)
        thread_.reset(Checked(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Run, this, 0, nullptr))));
}

void TThread::WaitFor()
{
    ServeUntilEnded();
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void TThread::Synchronize(const std::function<void()>& call)
{
    if (GetWindowThreadProcessId(window_.get(), nullptr) == GetCurrentThreadId()) {
        call();
        return;
    }
    call_ = &call;
    SetEvent(requested_.get());
    if (!messagePosted_.exchange(true) && PostMessageA(window_.get(), kServeMessage, 0, 0) == FALSE)
        messagePosted_ = false;
    WaitForSingleObject(served_.get(), INFINITE);
    if (callFailure_)
        std::rethrow_exception(std::exchange(callFailure_, nullptr));
}

unsigned __stdcall TThread::Run(void* thread)
{
    auto& self = *static_cast<TThread*>(thread);
    try {
        self.Execute();
    } catch (...) {
        self.failure_ = std::current_exception();
    }
    return 0;
}

LRESULT CALLBACK TThread::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kServeMessage)
        return DefWindowProcA(window, message, wParam, lParam);
    auto& self = *reinterpret_cast<TThread*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    self.messagePosted_ = false;
    self.Serve();
    return 0;
}

void TThread::ServeUntilEnded()
{
    const HANDLE handles[] = {requested_.get(), thread_.get()};
    while (thread_ && WaitForMultipleObjects(std::size(handles), handles, FALSE, INFINITE) == WAIT_OBJECT_0)
        Serve();
}

void TThread::Serve()
{
    const auto* call = call_.exchange(nullptr);
    if (call == nullptr)
        return;
    try {
        (*call)();
    } catch (...) {
        callFailure_ = std::current_exception();
    }
    SetEvent(served_.get());
}
