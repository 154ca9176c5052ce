#include "windows/Columns.h"

#include "sysinfo/NumberText.h"
#include "sysinfo/Utils.h"

#include <algorithm>
#include <bit>

const ColumnInfo ColInfo[] = {
    {"Имя образа", "Image Name"},
    {"Идентификатор процесса", "PID"},
    {"Использование процессора", "CPU"},
    {"Время процессора", "CPU Time"},
    {"Время и дата создания", "Creation Time"},
    {"Занимаемая память", "Mem Usage"},
    {"Виртуальная память", "VM Size"},
    {"Базовый приоритет", "Priority"},
    {"Количество потоков", "Threads"},
    {"Количество объектов USER", "USER Objects"},
    {"Количество объектов GDI", "GDI Objects"},
    {"Количество описателей", "Handles"},
    {"Количество прочитанных байт", "I/O Read Bytes"},
    {"Количество записанных байт", "I/O Write Bytes"},
    {"Имя пользователя", "User Name"},
    {"Путь к образу", "Image Path"},
};

const bool IsNumberCol[] = {false, true, false, true, false, true, true,  false,
                            true,  true, true,  true, true,  true, false, false};

const bool IsNumberThreadCol[] = {true, true, true, false, false, false, true, true, true, false, false};

namespace {

constexpr LONGLONG kTimeUnitsPerSecond = 10'000'000;
constexpr ULONG kMillisecondsPerSecond = 1000;
constexpr ULONG kSecondsPerMinute = 60;
constexpr ULONG kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr ULONG kSecondsPerDay = 24 * kSecondsPerHour;
// The processes that come with the kernel have a creation time of 0, which is in 1601.
constexpr WORD kFirstRealYear = 1900;
constexpr const char* kNotAvailable = "N/A";

struct TPriorityName
{
    DWORD Class;
    const char* Name;
};

constexpr TPriorityName kPriorityNames[] = {
    {REALTIME_PRIORITY_CLASS, "Realtime"},         {HIGH_PRIORITY_CLASS, "High"},
    {ABOVE_NORMAL_PRIORITY_CLASS, "Above Normal"}, {NORMAL_PRIORITY_CLASS, "Normal"},
    {BELOW_NORMAL_PRIORITY_CLASS, "Below Normal"}, {IDLE_PRIORITY_CLASS, "Low"},
};

AnsiString IdText(DWORD id)
{
    return Format("%4lu (0x%04X)", id, id);
}

AnsiString CountText(ULONG count)
{
    return IntToStr(count);
}

AnsiString DurationText(LONGLONG seconds)
{
    return Format("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                  seconds % kSecondsPerMinute);
}

AnsiString CpuTimeText(LONGLONG time)
{
    return DurationText(time / kTimeUnitsPerSecond);
}

AnsiString MomentText(const SYSTEMTIME& time)
{
    if (time.wYear < kFirstRealYear)
        return kNotAvailable;
    return Format("%02d:%02d:%02d %02d.%02d.%d", time.wHour, time.wMinute, time.wSecond, time.wDay, time.wMonth,
                  time.wYear);
}

AnsiString PriorityText(DWORD priorityClass)
{
    const auto* known = std::ranges::find(kPriorityNames, priorityClass, &TPriorityName::Class);
    return known != std::end(kPriorityNames) ? known->Name : kNotAvailable;
}

} // namespace

AnsiString FormatProcessData(const TMyProcess* process, int column)
{
    switch (column) {
    case colImageName: return process->ProcessName;
    case colPid: return IdText(process->pid);
    case colCpu: return Format("%02d", process->CpuPercent());
    case colCpuTime: return CpuTimeText(process->KernelTime + process->UserTime);
    case colCreationTime: return MomentText(process->CreateTime);
    case colMemUsage: return FormatSize(process->VmCounters.WorkingSetSize);
    case colVmSize: return FormatSize(process->VmCounters.PagefileUsage);
    case colPriority: return PriorityText(process->BasePriority);
    case colThreads: return CountText(process->ThreadCount);
    case colUserObjects: return CountText(process->USERObjects);
    case colGdiObjects: return CountText(process->GDIObjects);
    case colHandles: return CountText(process->HandleCount);
    case colIoReadBytes: return FormatSize2(process->IoCounters.ReadTransferCount);
    case colIoWriteBytes: return FormatSize2(process->IoCounters.WriteTransferCount);
    case colUserName: return process->UserName;
    case colImagePath: return process->ImagePath;
    default: return {};
    }
}

AnsiString FormatThreadData(const SYSTEM_THREADS* thread, int column)
{
    switch (column) {
    case tcolId: return IdText(thread->ClientId.UniqueThread);
    case tcolKernelTime: return CpuTimeText(thread->KernelTime);
    case tcolUserTime: return CpuTimeText(thread->UserTime);
    case tcolCreationTime: return MomentText(ToLocalTime(std::bit_cast<FILETIME>(thread->CreateTime)));
    case tcolWaitTime: return DurationText(thread->WaitTime / kMillisecondsPerSecond % kSecondsPerDay);
    case tcolStartAddress: return Format("0x%08X", thread->StartAddress);
    case tcolPriority: return CountText(thread->Priority);
    case tcolBasePriority: return CountText(thread->BasePriority);
    case tcolContextSwitches: return CountText(thread->ContextSwitchCount);
    case tcolState: return CountText(thread->State);
    case tcolWaitReason: return CountText(thread->WaitReason);
    default: return {};
    }
}
