#include "tests/support/ChildProcess.h"

#include "toolkit/core/Files.h"
#include "toolkit/system/Resources.h"

#include <algorithm>
#include <stdexcept>

using Child::TRequest;

namespace {

constexpr DWORD kDeadline = 120'000;

void Require(bool condition, std::string_view what)
{
    if (!condition)
        throw std::runtime_error{Format("Child process: could not %s (error %d)", what, GetLastError())};
}

AnsiString NewChannelName()
{
    static int serial = 0;
    return Format("TravoscopeChannel-%d-%d", GetCurrentProcessId(), ++serial);
}

DWORD Start(AnsiString commandLine)
{
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    Require(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child),
            "start it");
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return child.dwProcessId;
}

} // namespace

TChildProcess::TChildProcess(TChildProcess* parent)
{
    const AnsiString name = NewChannelName();
    OpenChannel(name);
    commandLine_ = Format("\"%s\" %s \"второй аргумент\"", ImagePath(), name);
    pid_ = parent ? parent->Ask(TRequest::StartChild, commandLine_) : Start(commandLine_);
    process_.reset(OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid_));
    Require(process_ != nullptr, "open it");
    AwaitReply();
}

TChildProcess::~TChildProcess()
{
    End();
}

TIdentity TChildProcess::Identity() const
{
    const std::vector<TIdentity> running = IdentifyProcesses();
    const auto found = std::ranges::find(running, pid_, &TIdentity::Id);
    if (found == running.end())
        throw std::runtime_error("the child is not among the running processes");
    return *found;
}

AnsiString TChildProcess::ImagePath()
{
    return ExtractFilePath(ProgramFileName()).append(Child::kImageName);
}

AnsiString TChildProcess::Read(const BYTE* address, std::size_t size)
{
    Require(size <= sizeof channel_->Data, "read so much");
    channel_->Address = address;
    channel_->Size = size;
    Ask(TRequest::Read);
    return {channel_->Data, size};
}

BYTE* TChildProcess::Allocate(std::size_t size, std::string_view filling)
{
    channel_->Size = size;
    return reinterpret_cast<BYTE*>(Ask(TRequest::Allocate, filling));
}

BYTE* TChildProcess::LoadModule(std::string_view name)
{
    return reinterpret_cast<BYTE*>(Ask(TRequest::LoadModule, name));
}

DWORD TChildProcess::StartThread()
{
    return Ask(TRequest::StartThread);
}

bool TChildProcess::IsRunning() const
{
    return ExitCode() == STILL_ACTIVE;
}

bool TChildProcess::WaitForExit() const
{
    return WaitForSingleObject(Handle(), kDeadline) == WAIT_OBJECT_0;
}

DWORD TChildProcess::ExitCode() const
{
    DWORD code = 0;
    GetExitCodeProcess(Handle(), &code);
    return code;
}

void TChildProcess::End()
{
    TerminateProcess(Handle(), 0);
    WaitForExit();
}

void TChildProcess::OpenChannel(const AnsiString& name)
{
    mapping_.reset(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Child::TChannel), name.c_str()));
    channel_.reset(static_cast<Child::TChannel*>(MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, 0)));
    request_.reset(CreateEventA(nullptr, FALSE, FALSE, (name + Child::kRequestSuffix).c_str()));
    reply_.reset(CreateEventA(nullptr, FALSE, FALSE, (name + Child::kReplySuffix).c_str()));
    Require(channel_ && request_ && reply_, "make a channel");
    channel_->OwnerPid = GetCurrentProcessId();
}

DWORD TChildProcess::Ask(TRequest request, std::string_view text)
{
    channel_->Request = request;
    CopyText(channel_->Data, text);
    SetEvent(request_.get());
    AwaitReply();
    Require(channel_->Result != 0, "have a request met");
    return channel_->Result;
}

void TChildProcess::AwaitReply() const
{
    const HANDLE replyOrEnd[] = {reply_.get(), Handle()};
    Require(WaitForMultipleObjects(2, replyOrEnd, FALSE, kDeadline) == WAIT_OBJECT_0, "get a reply");
}
