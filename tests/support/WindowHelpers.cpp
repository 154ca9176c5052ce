#include "tests/support/WindowHelpers.h"

#include "sysinfo/Process.h"
#include "tests/support/ScriptedCall.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/core/Exception.h"

namespace {

void WithRecordOf(DWORD pid, const std::function<void(const SYSTEM_PROCESSES*)>& use)
{
    auto visit = [&](const SYSTEM_PROCESSES* record) {
        if (record->ProcessId == pid)
            use(record);
    };
    BindEntryPoints();
    EnumProcessesNt(
        [](const SYSTEM_PROCESSES* record, void* param) { (*static_cast<decltype(visit)*>(param))(record); }, &visit);
}

} // namespace

TListItem& RowWith(const TListView& list, int column, std::string_view text)
{
    for (int index = 0; index < list.GetCount(); ++index) {
        if (list.GetItem(index).GetText(column) == text)
            return list.GetItem(index);
    }
    throw Exception{Format("No row has \"%s\" in column %d", text, column)};
}

std::vector<AnsiString> ColumnTexts(const TListView& list, int column)
{
    std::vector<AnsiString> texts(list.GetCount());
    for (int index = 0; index < list.GetCount(); ++index)
        texts[index] = list.GetItem(index).GetText(column);
    return texts;
}

void ClickHeader(TListView& list, int column)
{
    NMLISTVIEW click{.hdr = {.hwndFrom = list.GetHandle(), .code = LVN_COLUMNCLICK}, .iItem = -1, .iSubItem = column};
    list.GetParent()->Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
}

void ClickToolButton(const TComponent& form, std::string_view name)
{
    auto& bar = Named<TToolBar>(form, "ToolBar");
    const TRect button = bar.ButtonRect(Named<TToolButton>(form, name));
    ClickAt(bar, {button.Left + button.Width() / 2, button.Top + button.Height() / 2});
}

TMyProcess ReadProcess(DWORD pid)
{
    std::optional<TMyProcess> process;
    WithRecordOf(pid, [&](const SYSTEM_PROCESSES* record) { process.emplace(record).UpdateInfo(record); });
    if (!process)
        throw Exception{Format("There is no process %u", pid)};
    return *process;
}

void RereadProcess(TMyProcess& process)
{
    WithRecordOf(process.pid, [&](const SYSTEM_PROCESSES* record) { process.UpdateInfo(record); });
}

TChosenFile::TChosenFile(TSaveDialog& dialog, int answer)
    : answer_{[] { return FindSystemDialog() != nullptr; },
              [answer] { PostMessageA(FindSystemDialog(), WM_COMMAND, answer, 0); }}
{
    DeleteFileA(Path.c_str());
    dialog.FileName = Path;
}

TChosenFile::~TChosenFile()
{
    DeleteFileA(Path.c_str());
}
