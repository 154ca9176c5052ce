// The tab of totals and kernel counters. It shows what the tick has just sampled, and is left alone while out of sight.
#include "app/KernelCounters.h"
#include "app/MainForm.h"
#include "sysinfo/NumberText.h"
#include "sysinfo/ProcessMemory.h"
#include "sysinfo/SystemCounters.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/PageControl.h"

namespace {

constexpr int kValueColumn = 1;

void ShowNumber(TLabel* label, ULONGLONG number)
{
    label->SetCaption(Format("%u", number));
}

void ShowBytes(TLabel* label, ULONGLONG bytes)
{
    ShowNumber(label, bytes / kKilobyte);
}

void ShowPages(TLabel* label, ULONGLONG pages)
{
    ShowBytes(label, pages * kPageSize);
}

} // namespace

void TMainForm::AddAdvPerfItems()
{
    for (const TKernelCounter& counter : KernelCounters())
        AddAdvPerfItem(counter.Name);
}

void TMainForm::AddAdvPerfItem(std::string_view name)
{
    LVAdvPerf->Add(name).AddSubItem("");
}

void TMainForm::UpdateAdvancedTab()
{
    if (PageControl->GetActivePage() != AdvancedTab)
        return;

    ShowNumber(LDescriptors, totals_.Handles);
    ShowNumber(LThreads, totals_.Threads);
    ShowNumber(LProcesses, totals_.NumProcess);
    UpdateMemoryLabels();

    const UpdateGuard update{*LVAdvPerf};
    for (int row = 0; const TKernelCounter& counter : KernelCounters())
        UpdateAdvPerfInfo(row++, counter.Text(SysPerfInfo));
}

void TMainForm::UpdateMemoryLabels()
{
    ShowBytes(LTotalPM, memoryStatus_.ullTotalPhys);
    ShowBytes(LAvailPM, memoryStatus_.ullAvailPhys);
    ShowPages(LCachePM, SysCacheInfo.PagesIncludingTransition);

    ShowPages(LCommitTotal, SysPerfInfo.CommittedPages);
    ShowPages(LCommitLimit, SysPerfInfo.CommitLimit);
    ShowPages(LCommitPeak, SysPerfInfo.PeakCommitment);

    ShowPages(LKernelTotal, ULONGLONG{SysPerfInfo.PagedPoolPages} + SysPerfInfo.NonPagedPoolPages);
    ShowPages(LKernelPaged, SysPerfInfo.PagedPoolPages);
    ShowPages(LKernelNP, SysPerfInfo.NonPagedPoolPages);
}

void TMainForm::UpdateAdvPerfInfo(int row, std::string_view value)
{
    LVAdvPerf->GetItem(row).SetText(kValueColumn, value);
}
