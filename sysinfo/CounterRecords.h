// The records in which the kernel reports its system-wide counters. The layout is the kernel's.
#pragma once

#include <windows.h>

#include <cstddef>

struct SYSTEM_BASIC_INFORMATION
{
    ULONG Reserved;
    ULONG TimerResolution;
    ULONG PageSize;
    ULONG NumberOfPhysicalPages;
    ULONG LowestPhysicalPage;
    ULONG HighestPhysicalPage;
    ULONG AllocationGranularity;
    ULONG LowestUserAddress;
    ULONG HighestUserAddress;
    ULONG ActiveProcessorMask;
    UCHAR NumberOfProcessors;
};

static_assert(offsetof(SYSTEM_BASIC_INFORMATION, NumberOfProcessors) == 40);
static_assert(sizeof(SYSTEM_BASIC_INFORMATION) == 44);

// Times are in units of 100 ns.
struct SYSTEM_TIME_OF_DAY_INFORMATION
{
    LONGLONG BootTime;
    LONGLONG CurrentTime;
    LONGLONG TimeZoneBias;
    ULONG TimeZoneId;
    ULONG Reserved;
};

static_assert(sizeof(SYSTEM_TIME_OF_DAY_INFORMATION) == 32);

struct SYSTEM_CACHE_INFORMATION
{
    ULONG CurrentSize;
    ULONG PeakSize;
    ULONG PageFaultCount;
    ULONG MinimumWorkingSet;
    ULONG MaximumWorkingSet;
    ULONG PagesIncludingTransition; // of 4 KB each
    ULONG Reserved[3];
};

static_assert(offsetof(SYSTEM_CACHE_INFORMATION, PagesIncludingTransition) == 20);
static_assert(sizeof(SYSTEM_CACHE_INFORMATION) == 36);

struct SYSTEM_PERFORMANCE_INFORMATION
{
    LONGLONG IdleProcessTime; // in units of 100 ns, summed over the processors
    LONGLONG IoReadTransferCount;
    LONGLONG IoWriteTransferCount;
    LONGLONG IoOtherTransferCount;
    ULONG IoReadOperationCount;
    ULONG IoWriteOperationCount;
    ULONG IoOtherOperationCount;
    ULONG AvailablePages;
    ULONG CommittedPages;
    ULONG CommitLimit;
    ULONG PeakCommitment;
    ULONG PageFaultCount;
    ULONG CopyOnWriteCount;
    ULONG TransitionCount;
    ULONG CacheTransitionCount;
    ULONG DemandZeroCount;
    ULONG PageReadCount;
    ULONG PageReadIoCount;
    ULONG CacheReadCount;
    ULONG CacheIoCount;
    ULONG DirtyPagesWriteCount;
    ULONG DirtyWriteIoCount;
    ULONG MappedPagesWriteCount;
    ULONG MappedWriteIoCount;
    ULONG PagedPoolPages;
    ULONG NonPagedPoolPages;
    ULONG PagedPoolAllocs;
    ULONG PagedPoolFrees;
    ULONG NonPagedPoolAllocs;
    ULONG NonPagedPoolFrees;
    ULONG FreeSystemPtes;
    ULONG ResidentSystemCodePage;
    ULONG TotalSystemDriverPages;
    ULONG TotalSystemCodePages;
    ULONG Spare0Count;
    ULONG Spare1Count;
    ULONG Spare3Count;
    ULONG ResidentSystemCachePage;
    ULONG ResidentPagedPoolPage;
    ULONG ResidentSystemDriverPage;
    ULONG CcFastReadNoWait;
    ULONG CcFastReadWait;
    ULONG CcFastReadResourceMiss;
    ULONG CcFastReadNotPossible;
    ULONG CcFastMdlReadNoWait;
    ULONG CcFastMdlReadWait;
    ULONG CcFastMdlReadResourceMiss;
    ULONG CcFastMdlReadNotPossible;
    ULONG CcMapDataNoWait;
    ULONG CcMapDataWait;
    ULONG CcMapDataNoWaitMiss;
    ULONG CcMapDataWaitMiss;
    ULONG CcPinMappedDataCount;
    ULONG CcPinReadNoWait;
    ULONG CcPinReadWait;
    ULONG CcPinReadNoWaitMiss;
    ULONG CcPinReadWaitMiss;
    ULONG CcCopyReadNoWait;
    ULONG CcCopyReadWait;
    ULONG CcCopyReadNoWaitMiss;
    ULONG CcCopyReadWaitMiss;
    ULONG CcMdlReadNoWait;
    ULONG CcMdlReadWait;
    ULONG CcMdlReadNoWaitMiss;
    ULONG CcMdlReadWaitMiss;
    ULONG CcReadAheadIos;
    ULONG CcLazyWriteIos;
    ULONG CcLazyWritePages;
    ULONG CcDataFlushes;
    ULONG CcDataPages;
    ULONG ContextSwitches;
    ULONG FirstLevelTbFills;
    ULONG SecondLevelTbFills;
    ULONG SystemCalls;
};

static_assert(offsetof(SYSTEM_PERFORMANCE_INFORMATION, IoReadOperationCount) == 32);
static_assert(sizeof(SYSTEM_PERFORMANCE_INFORMATION) == 312);
