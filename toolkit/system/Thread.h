// A worker thread that can have the thread that made it run a call, and so reach the windows.
//
// The call is served by any message loop of that thread, a modal one too, and by WaitFor. A thread can't run before
// its object is complete or after it has begun to go: call Start last in the descendant's constructor, or later, and
// WaitFor before the descendant's members are destroyed.
#pragma once

#include "toolkit/core/Object.h"
#include "toolkit/system/Handle.h"

#include <atomic>
#include <exception>
#include <functional>

class TThread : public TObject
{
public:
    TThread();
    ~TThread() override;

    // Does nothing the second time.
    void Start();
    // Returns when the thread has ended, or if it was never started. Throws, once, what Execute has thrown.
    void WaitFor();

protected:
    virtual void Execute() = 0;
    // For the worker. Returns when the call has run, and throws what the call has thrown.
    void Synchronize(const std::function<void()>& call);

private:
    static unsigned __stdcall Run(void* thread);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void ServeUntilEnded();
    void Serve();

    UniqueResource<HWND, DestroyWindow> window_;
    UniqueHandle requested_;
    UniqueHandle served_;
    UniqueHandle thread_;
    std::atomic<const std::function<void()>*> call_ = nullptr;
    // Keeps the messages from piling up while WaitFor does the serving.
    std::atomic<bool> messagePosted_ = false;
    std::exception_ptr callFailure_;
    std::exception_ptr failure_;
};
