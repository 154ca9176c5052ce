// Travoscope.exe as it ships, watched from another process.
#include "tests/support/ChildProcess.h"
#include "tests/support/Gui.h"
#include "toolkit/core/Files.h"
#include "toolkit/system/IniFile.h"
#include "toolkit/system/Registry.h"
#include "toolkit/system/Resources.h"

#include <doctest/doctest.h>

#include <commctrl.h>

namespace {

constexpr std::string_view kProgramKey = "Software\\Orlimet\\Travoscope";

// The first visible window that the predicate accepts, however deep below `parent`.
HWND FindBelow(HWND parent, const std::function<bool(HWND)>& wanted)
{
    for (HWND window = GetTopWindow(parent); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (!IsWindowVisible(window))
            continue;
        if (const HWND found = wanted(window) ? window : FindBelow(window, wanted))
            return found;
    }
    return nullptr;
}

class TRunningProgram : NonCopyable
{
public:
    TRunningProgram()
    {
        const AnsiString path = ExtractFilePath(ProgramFileName()) + "..\\Travoscope.exe";
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        REQUIRE(
            CreateProcessA(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
        CloseHandle(started.hThread);
        process_.reset(started.hProcess);
        pid_ = started.dwProcessId;
    }

    ~TRunningProgram() { TerminateProcess(process_.get(), 1); }

    DWORD Pid() const { return pid_; }

    // Null until the main window is on the screen.
    HWND ProcessList() const
    {
        return FindBelow(nullptr, [this](HWND window) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            return owner == pid_ && SendMessageA(window, LVM_GETHEADER, 0, 0) != 0;
        });
    }

    bool Lists(DWORD pid) const
    {
        const HWND list = ProcessList();
        const AnsiString idText = Format("%4lu (0x%04X)", pid, pid);
        for (int row = 0; row < SendMessageA(list, LVM_GETITEMCOUNT, 0, 0); ++row) {
            if (CellText(list, row, 1) == idText)
                return true;
        }
        return false;
    }

    // Gives the exit code.
    DWORD Close() const
    {
        PostMessageA(GetAncestor(ProcessList(), GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
        WaitForSingleObject(process_.get(), kGuiDeadline);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.get(), &code);
        return code;
    }

private:
    // The request and the answer of a list view's message must lie in the memory of its process.
    AnsiString CellText(HWND list, int row, int column) const
    {
        struct TCell
        {
            LVITEMA Item;
            char Text[MAX_PATH];
        };
        auto* remote =
            static_cast<TCell*>(VirtualAllocEx(process_.get(), nullptr, sizeof(TCell), MEM_COMMIT, PAGE_READWRITE));
        REQUIRE(remote != nullptr);
        TCell cell{{.iSubItem = column, .pszText = remote->Text, .cchTextMax = MAX_PATH}};
        WriteProcessMemory(process_.get(), remote, &cell, sizeof cell, nullptr);
        SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(remote));
        ReadProcessMemory(process_.get(), remote, &cell, sizeof cell, nullptr);
        VirtualFreeEx(process_.get(), remote, 0, MEM_RELEASE);
        return cell.Text;
    }

    UniqueHandle process_;
    DWORD pid_ = 0;
};

} // namespace

TEST_CASE("the shipped program sees a process come and go, and saves its settings when it is closed")
{
    TRegistryKey::Delete(HKEY_CURRENT_USER, kProgramKey);
    const TRunningProgram program;
    REQUIRE(PumpUntil([&] { return program.Lists(program.Pid()); }));

    TChildProcess child;
    CHECK(PumpUntil([&] { return program.Lists(child.Pid()); }));
    child.End();
    CHECK(PumpUntil([&] { return !program.Lists(child.Pid()); }));

    CHECK(program.Close() == 0);
    const TRegIniFile settings{kProgramKey};
    CHECK(settings.ReadString("Settings", "RefreshSpeed", "") == "2");
    CHECK(settings.ReadString("Settings", "Columns", "") == "15");
    CHECK(settings.ReadString("Settings", "ColWidth4", "") == "100");
    CHECK(settings.ReadString("MainForm", "PageControl_ActivePage", "") == "ListTab");
}
