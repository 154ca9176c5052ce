#include "app/KernelCounters.h"

namespace {

constexpr LONGLONG kMillisecond = 10'000;
constexpr LONGLONG kSecond = 1000 * kMillisecond;
constexpr LONGLONG kMinute = 60 * kSecond;
constexpr LONGLONG kHour = 60 * kMinute;

AnsiString IdleTimeText(const SYSTEM_PERFORMANCE_INFORMATION& counters)
{
    const LONGLONG time = counters.IdleProcessTime;
    return Format("%d:%02d:%02d.%03d", time / kHour, time % kHour / kMinute, time % kMinute / kSecond,
                  time % kSecond / kMillisecond);
}

template <auto Field>
AnsiString NumberText(const SYSTEM_PERFORMANCE_INFORMATION& counters)
{
    return Format("%u", counters.*Field);
}

#define COUNTER(name) (TKernelCounter{#name, NumberText<&SYSTEM_PERFORMANCE_INFORMATION::name>})

constexpr TKernelCounter kCounters[] = {
    {"IdleProcessTime", IdleTimeText},
    COUNTER(IoReadTransferCount),
    COUNTER(IoWriteTransferCount),
    COUNTER(IoOtherTransferCount),
    COUNTER(IoReadOperationCount),
    COUNTER(IoWriteOperationCount),
    COUNTER(IoOtherOperationCount),
    COUNTER(AvailablePages),
    COUNTER(CommittedPages),
    COUNTER(CommitLimit),
    COUNTER(PeakCommitment),
    COUNTER(PageFaultCount),
    COUNTER(CopyOnWriteCount),
    COUNTER(TransitionCount),
    COUNTER(CacheTransitionCount),
    COUNTER(DemandZeroCount),
    COUNTER(PageReadCount),
    COUNTER(PageReadIoCount),
    COUNTER(CacheReadCount),
    COUNTER(CacheIoCount),
    COUNTER(DirtyPagesWriteCount),
    COUNTER(DirtyWriteIoCount),
    COUNTER(MappedPagesWriteCount),
    COUNTER(MappedWriteIoCount),
    COUNTER(PagedPoolPages),
    COUNTER(NonPagedPoolPages),
    COUNTER(PagedPoolAllocs),
    COUNTER(PagedPoolFrees),
    COUNTER(NonPagedPoolAllocs),
    COUNTER(NonPagedPoolFrees),
    COUNTER(FreeSystemPtes),
    COUNTER(ResidentSystemCodePage),
    COUNTER(TotalSystemDriverPages),
    COUNTER(TotalSystemCodePages),
    COUNTER(Spare0Count),
    COUNTER(Spare1Count),
    COUNTER(Spare3Count),
    COUNTER(ResidentSystemCachePage),
    COUNTER(ResidentPagedPoolPage),
    COUNTER(ResidentSystemDriverPage),
    COUNTER(CcFastReadNoWait),
    COUNTER(CcFastReadWait),
    COUNTER(CcFastReadResourceMiss),
    COUNTER(CcFastReadNotPossible),
    COUNTER(CcFastMdlReadNoWait),
    COUNTER(CcFastMdlReadWait),
    COUNTER(CcFastMdlReadResourceMiss),
    COUNTER(CcFastMdlReadNotPossible),
    COUNTER(CcMapDataNoWait),
    COUNTER(CcMapDataWait),
    COUNTER(CcMapDataNoWaitMiss),
    COUNTER(CcMapDataWaitMiss),
    COUNTER(CcPinMappedDataCount),
    COUNTER(CcPinReadNoWait),
    COUNTER(CcPinReadWait),
    COUNTER(CcPinReadNoWaitMiss),
    COUNTER(CcPinReadWaitMiss),
    COUNTER(CcCopyReadNoWait),
    COUNTER(CcCopyReadWait),
    COUNTER(CcCopyReadNoWaitMiss),
    COUNTER(CcCopyReadWaitMiss),
    COUNTER(CcMdlReadNoWait),
    COUNTER(CcMdlReadWait),
    COUNTER(CcMdlReadNoWaitMiss),
    COUNTER(CcMdlReadWaitMiss),
    COUNTER(CcReadAheadIos),
    COUNTER(CcLazyWriteIos),
    COUNTER(CcLazyWritePages),
    COUNTER(CcDataFlushes),
    COUNTER(CcDataPages),
    COUNTER(ContextSwitches),
    COUNTER(FirstLevelTbFills),
    COUNTER(SecondLevelTbFills),
    COUNTER(SystemCalls),
};

} // namespace

std::span<const TKernelCounter> KernelCounters()
{
    return kCounters;
}
