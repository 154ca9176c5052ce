#include "windows/EditMemDlg.h"

#include "sysinfo/MemoryPatch.h"
#include "sysinfo/NumberText.h"
#include "sysinfo/ProcessMemory.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/core/Publish.h"
#include "windows/Messages.h"

namespace {

constexpr size_t kShownBytes = 512;

} // namespace

PUBLISH(TEditMemDlg, TValueDlg, CHILD(AddrEdit), CHILD(Button1), CHILD(OKBtn), HANDLER(AddrEditChange),
        HANDLER(Button1Click), HANDLER(ValChange), HANDLER(ValKeyPress))

TEditMemDlg::TEditMemDlg(TComponent* owner) : TValueDlg{owner}
{
    LoadForm("EditMemDlg");
}

bool TEditMemDlg::Execute(HANDLE process, DWORD processId, DWORD address)
{
    hProcess = process;
    ProcessId = processId;
    SetAddress(address);
    return ShowModal() == mrOk;
}

bool TEditMemDlg::Accept(const std::vector<BYTE>& bytes)
{
    // A floating-point number is shown rounded, a small one to zero: writing that back would spoil it.
    const TValueType type = GetFormat().Type;
    if (!edited_ && (type == vtFloat || type == vtDouble))
        return true;
    if (!PatchProcessMemory(ProcessId, Addr, bytes))
        ShowGUIError(GetHandle(), "Невозможно изменить содержимое памяти");
    return true;
}

void TEditMemDlg::SetAddress(DWORD address)
{
    Addr = address;
    AddrEdit->SetText(Format("%08X", Addr));
    AddrEditChange();
    GetData();
}

void TEditMemDlg::GetData()
{
    BYTE bytes[kShownBytes];
    Val->SetText(FormatValue(ReadAvailable(hProcess, Addr, bytes), GetFormat()));
    edited_ = false;
}

// Until a typed address has been applied, OK would write to another one than the dialog shows.
void TEditMemDlg::AddrEditChange()
{
    const bool applied = SameText(AddrEdit->GetText(), Format("%08X", Addr));
    OKBtn->SetEnabled(applied);
    OKBtn->SetDefault(applied);
    Button1->SetDefault(!applied);
}

void TEditMemDlg::Button1Click()
{
    DWORD address = 0;
    HexStrToDWord(AddrEdit->GetText(), &address);
    SetAddress(address);
    SetActiveControl(Val);
    Val->SelectAll();
}

// Enter is the key that opens the dialog: held a little too long, it must neither change the value nor write it.
void TEditMemDlg::ValKeyPress(TObject* /*sender*/, char& key)
{
    if (key == '\r')
        key = '\0';
}
