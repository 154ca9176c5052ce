#include "windows/ModsForm.h"

#include "sysinfo/Modules.h"
#include "sysinfo/MyProcess.h"
#include "sysinfo/NumberText.h"
#include "sysinfo/Utils.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolBar.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Publish.h"
#include "windows/VersionDlg.h"

namespace {

constexpr int kSizeColumn = 2;
constexpr int kPathColumn = 4;
constexpr std::size_t kDateTextSize = 32;

void EnumProc(const char* path, void* base, DWORD size, void* list)
{
    char created[kDateTextSize];
    GetFileCreateDateTime(path, created);

    TListItem& row = static_cast<TListView*>(list)->Add(ExtractFileName(path));
    row.AddSubItem(Format("0x%08X", base));
    row.AddSubItem(FormatSize(size));
    row.AddSubItem(created);
    row.AddSubItem(path);
}

} // namespace

PUBLISH(TModsForm, TChildListForm, CHILD(ModsList), CHILD(StatusBar), CHILD(CopyBtn), CHILD(VerInfoBtn), CHILD(iCopy),
        CHILD(iVerInfo), HANDLER(ModsListSelectItem), HANDLER(CopyBtnClick), HANDLER(VerInfoBtnClick),
        HANDLER(iPropertiesClick))

TModsForm::TModsForm(TComponent* owner) : TChildListForm{owner}
{
    LoadForm("ModsForm");
}

void TModsForm::RefreshList()
{
    if (Process == nullptr)
        return;
    Refill([this] { EnumModulesNt(Process->pid, EnumProc, ModsList); });
    StatusBar->SetSimpleText(Format("Всего модулей: %d", ModsList->GetCount()));
}

AnsiString TModsForm::CaptionFor(const TMyProcess& process) const
{
    return Format("Модули процесса \"%s\" (PID=%lu)", process.ProcessName, process.pid);
}

bool TModsForm::IsNumberColumn(int column) const
{
    return column == kSizeColumn;
}

// A copy, because the row can go while a dialog shows it.
std::optional<AnsiString> TModsForm::SelectedPath() const
{
    const TListItem* const row = ModsList->GetSelected();
    return row != nullptr ? std::optional{row->GetText(kPathColumn)} : std::nullopt;
}

void TModsForm::ModsListSelectItem()
{
    const bool selected = ModsList->GetSelCount() > 0;
    CopyBtn->SetEnabled(selected);
    iCopy->SetEnabled(selected);
    VerInfoBtn->SetEnabled(selected);
    iVerInfo->SetEnabled(selected);
}

void TModsForm::CopyBtnClick()
{
    if (const auto path = SelectedPath())
        CopyStringToClipboard(*path);
}

void TModsForm::VerInfoBtnClick()
{
    if (const auto path = SelectedPath())
        VersionDlg->ShowVersionInfo(*path);
}

void TModsForm::iPropertiesClick()
{
    if (const auto path = SelectedPath())
        ShowFileProperties(*path);
}
