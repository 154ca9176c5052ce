#include "sysinfo/ObjectNames.h"

#include "sysinfo/Procs.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// More than the longest text that a UNICODE_STRING can describe, with any record before it.
constexpr ULONG kLargestAnswer = 0x20000;
constexpr SIZE_T kWorkerStackSize = 0x10000;

bool IsBufferTooSmall(NTSTATUS status)
{
    constexpr auto kBufferOverflow = static_cast<NTSTATUS>(0x80000005);
    constexpr auto kBufferTooSmall = static_cast<NTSTATUS>(0xC0000023);
    return status == STATUS_INFO_LENGTH_MISMATCH || status == kBufferOverflow || status == kBufferTooSmall;
}

} // namespace

std::wstring QueryObjectText(HANDLE object, OBJECT_INFORMATION_CLASS infoClass, ULONG size)
{
    size = std::max<ULONG>(size, sizeof(UNICODE_STRING));
    while (size <= kLargestAnswer) {
        std::vector<std::byte> buffer(size);
        ULONG needed = 0;
        const NTSTATUS status = _ZwQueryObject(object, infoClass, buffer.data(), size, &needed);
        if (NtSucceeded(status))
            return std::wstring{reinterpret_cast<const UNICODE_STRING*>(buffer.data())->View()};
        if (!IsBufferTooSmall(status))
            break;
        // Not every driver says how much it needs.
        size = needed > size ? needed : 2 * size;
    }
    return {};
}

struct TFileNameQuery::TJob
{
    UniqueHandle File;
    ULONG Size;
    std::wstring Name; // the worker's alone until it has ended
};

TFileNameQuery::TFileNameQuery(UniqueHandle file, ULONG size)
    : job_{std::make_shared<TJob>(TJob{std::move(file), size})}
{
    auto share = std::make_unique<std::shared_ptr<TJob>>(job_);
    thread_.reset(
        CreateThread(nullptr, kWorkerStackSize, Run, share.get(), STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    if (thread_)
        static_cast<void>(share.release());
}

std::optional<std::wstring> TFileNameQuery::WaitForName(DWORD milliseconds) const
{
    if (thread_ && WaitForSingleObject(thread_.get(), milliseconds) != WAIT_OBJECT_0)
        return std::nullopt;
    return job_->Name;
}

DWORD WINAPI TFileNameQuery::Run(void* share)
{
    const std::unique_ptr<std::shared_ptr<TJob>> owner{static_cast<std::shared_ptr<TJob>*>(share)};
    TJob& job = **owner;
    const UniqueHandle file = std::move(job.File);

    // On NT 5 not even the end of the process breaks the name query's wait for a busy file. This call waits for the
    // same lock in a way that can be broken, so it goes first.
    GetFileSize(file.get(), nullptr);
    try {
        job.Name = QueryObjectText(file.get(), ObjectNameInformation, job.Size);
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return ERROR_SUCCESS;
}
