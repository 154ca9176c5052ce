// Starts and drives the process built for the tests; tests/child/Protocol.h says what can be found in it. The process
// is ready when the constructor returns and ends with the object. What goes wrong is an exception.
#pragma once

#include "sysinfo/Identity.h"
#include "tests/child/Protocol.h" // IWYU pragma: export
#include "toolkit/core/Strings.h"
#include "toolkit/system/Handle.h"

#include <windows.h>

#include <cstddef>
#include <string_view>

class TChildProcess
{
public:
    // With a parent, it is that process which starts the new one. The new one outlives it.
    explicit TChildProcess(TChildProcess* parent = nullptr);
    ~TChildProcess();

    static AnsiString ImagePath();

    DWORD Pid() const { return pid_; }
    // Its id with its creation time, as the system's list of processes names it.
    TIdentity Identity() const;
    HANDLE Handle() const { return process_.get(); } // with every right
    const AnsiString& CommandLine() const { return commandLine_; }
    const Child::TFacts& Facts() const { return channel_->Facts; }

    // Up to a page of memory as the child itself sees it.
    AnsiString Read(const BYTE* address, std::size_t size);
    // Fresh writable pages that repeat the filling, or hold zeros without one.
    BYTE* Allocate(std::size_t size, std::string_view filling = {});
    BYTE* LoadModule(std::string_view name);
    DWORD StartThread();

    // While it is busy, the counting thread uses a whole processor.
    void SetBusy(bool busy) { channel_->Busy = busy; }
    DWORD Count() const { return channel_->Count; }

    bool IsRunning() const;
    // False when it still runs at the deadline.
    bool WaitForExit() const;
    DWORD ExitCode() const;
    // Ends it and waits until it is gone.
    void End();

private:
    void OpenChannel(const AnsiString& name);
    DWORD Ask(Child::TRequest request, std::string_view text = {});
    void AwaitReply() const;

    UniqueHandle mapping_;
    UniqueResource<Child::TChannel*, UnmapViewOfFile> channel_;
    UniqueHandle request_;
    UniqueHandle reply_;
    UniqueHandle process_;
    AnsiString commandLine_;
    DWORD pid_ = 0;
};
