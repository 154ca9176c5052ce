#include "windows/MemForm.h"

#include "sysinfo/MyProcess.h"
#include "sysinfo/NumberText.h"
#include "sysinfo/ProcessMemory.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/core/Publish.h"

#include <array>

namespace {

constexpr int kBaseColumn = 0;
constexpr int kSizeColumn = 3;

// The regions of one state or of one type.
struct TKind
{
    DWORD Code;
    const char* Name;
    DWORD Total = 0;
};

// In the order of the status panels.
using TKinds = std::array<TKind, 3>;

struct TMap
{
    TListView& List;
    TKinds Types{{{MEM_PRIVATE, "Private"}, {MEM_MAPPED, "Mapped"}, {MEM_IMAGE, "Image"}}};
    TKinds States{{{MEM_COMMIT, "Committed"}, {MEM_RESERVE, "Reserved"}, {MEM_FREE, "Free"}}};
};

// Adds the size to the total of its kind, and returns the name of that kind.
const char* Tally(TKinds& kinds, DWORD code, DWORD size)
{
    const auto kind = std::ranges::find(kinds, code, &TKind::Code);
    if (kind == kinds.end())
        return "N/A";
    kind->Total += size;
    return kind->Name;
}

void EnumProc(const MEMORY_BASIC_INFORMATION* region, void* param)
{
    TMap& map = *static_cast<TMap*>(param);
    TListItem& row = map.List.Add(Format("%08X", region->BaseAddress));
    row.Data = region->BaseAddress;
    row.AddSubItem(Format("%08X", region->AllocationBase));
    row.AddSubItem(GetProtectStr(region->AllocationProtect));
    row.AddSubItem(FormatSize(region->RegionSize));
    row.AddSubItem(Tally(map.States, region->State, region->RegionSize));
    row.AddSubItem(GetProtectStr(region->Protect));
    row.AddSubItem(Tally(map.Types, region->Type, region->RegionSize));
}

void ShowTotals(TStatusBar& bar, const TKinds& kinds)
{
    int panel = 1;
    for (const TKind& kind : kinds)
        bar.GetPanels()[panel++].SetText(Format("%s: %s", kind.Name, FormatSize(kind.Total)));
}

} // namespace

PUBLISH(TMemForm, TChildListForm, CHILD(MemList), CHILD(StatusBar1), CHILD(StatusBar2))

TMemForm::TMemForm(TComponent* owner) : TChildListForm{owner}
{
    LoadForm("MemForm");
}

void TMemForm::RefreshList()
{
    if (Process == nullptr)
        return;
    TMap map{*MemList};
    Refill([&] { EnumMemRegions(Process->pid, EnumProc, &map); });
    StatusBar1->GetPanels()[0].SetText(Format("Всего областей: %d", MemList->GetCount()));
    ShowTotals(*StatusBar1, map.Types);
    ShowTotals(*StatusBar2, map.States);
}

AnsiString TMemForm::CaptionFor(const TMyProcess& process) const
{
    return Format("Области памяти процесса \"%s\" (PID=%lu)", process.ProcessName, process.pid);
}

bool TMemForm::IsNumberColumn(int column) const
{
    return column == kBaseColumn || column == kSizeColumn;
}
