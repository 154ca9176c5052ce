#include "windows/StartupInfoDlg.h"

#include "sysinfo/StartupInfo.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/core/Publish.h"

namespace {

constexpr int kScrollMargin = 16;

void ShowEnvironment(TListBox& list, const std::vector<AnsiString>& environment)
{
    const UpdateGuard update{list.GetItems()};
    list.Clear();
    int widest = 0;
    for (const AnsiString& entry : environment) {
        // These are the system's own: the current directory of each drive.
        if (entry.starts_with('='))
            continue;
        list.GetItems().Add(entry);
        widest = std::max(widest, list.TextWidth(entry));
    }
    list.SetScrollWidth(widest + kScrollMargin);
}

} // namespace

PUBLISH(TStartupInfoDlg, TForm, CHILD(Edit1), CHILD(Edit2), CHILD(ListBox1))

TStartupInfoDlg::TStartupInfoDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("StartupInfoDlg");
}

void TStartupInfoDlg::ShowStartupInfo(DWORD pid)
{
    AnsiString directory;
    AnsiString commandLine;
    std::vector<AnsiString> environment;
    GetProcessStartupInfo(pid, directory, commandLine, environment);

    Edit1->SetText(directory);
    Edit2->SetText(commandLine);
    ShowEnvironment(*ListBox1, environment);
    Edit1->SetFocus();
    ShowModal();
}

// There is no button to take Esc.
bool TStartupInfoDlg::DialogKey(WORD key, TShiftState /*shift*/)
{
    if (key == VK_ESCAPE)
        Close();
    return key == VK_ESCAPE;
}
