#include "windows/FrmHandles.h"

#include "sysinfo/Handles.h"
#include "sysinfo/MyProcess.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/core/Publish.h"

namespace {

constexpr int kTypeNameColumn = 1;
constexpr int kObjectNameColumn = 3;

AnsiString FormatPoolCharge(ULONG charge)
{
    return charge != 0 ? IntToStr(charge) : "Default";
}

void AddHandle(TListView& list, const PROCESS_HANDLE_INFO& handle)
{
    TListItem& row = list.Add(Format("0x%p", handle.Handle));
    row.AddSubItem(WideToAnsi(handle.TypeName));
    row.AddSubItem(Format("0x%p", handle.GrantedAccess));
    row.AddSubItem(WideToAnsi(handle.ObjectName));
    row.AddSubItem(Format("0x%p", handle.Flags));
    row.AddSubItem(Format("0x%p", handle.Object));
    row.AddSubItem(IntToStr(handle.PointerCount));
    row.AddSubItem(IntToStr(handle.HandleCount));
    row.AddSubItem(FormatPoolCharge(handle.PagedPoolCharge));
    row.AddSubItem(FormatPoolCharge(handle.NonPagedPoolCharge));
    row.AddSubItem(IntToStr(handle.ObjectTypeNumber));
}

} // namespace

PUBLISH(TFrmHandles, TChildListForm, CHILD(LVHandles), CHILD(StatusBar))

TFrmHandles::TFrmHandles(TComponent* owner) : TChildListForm{owner}
{
    LoadForm("FrmHandles");
}

void TFrmHandles::RefreshList()
{
    if (Process == nullptr)
        return;
    std::vector<PROCESS_HANDLE_INFO> handles;
    const bool listed = GetProcessHandles(Process->pid, handles);
    StatusBar->SetSimpleText(listed ? Format("Всего дескрипторов: %d", handles.size()) : "");

    const UpdateGuard update{*LVHandles};
    LVHandles->Clear();
    for (const PROCESS_HANDLE_INFO& handle : handles)
        AddHandle(*LVHandles, handle);
}

AnsiString TFrmHandles::CaptionFor(const TMyProcess& process) const
{
    return Format("Дескрипторы процесса \"%s\" (PID=%lu)", process.ProcessName, process.pid);
}

bool TFrmHandles::IsNumberColumn(int column) const
{
    return column != kTypeNameColumn && column != kObjectNameColumn;
}
