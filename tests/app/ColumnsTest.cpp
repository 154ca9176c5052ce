// The texts of the columns, and choosing them.
#include "windows/Columns.h"

#include "tests/app/MonitorFixture.h"
#include "tests/support/ScriptedSystem.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckListBox.h"
#include "windows/ColumnsDlg.h"

namespace {

constexpr LONGLONG kSecond = 10'000'000;
constexpr LONGLONG kHour = 3600 * kSecond;

template <class Record>
AnsiString RowOf(const Record& record, int columns, AnsiString (*format)(const Record*, int))
{
    AnsiString row;
    for (int column = 0; column < columns; ++column)
        row += format(&record, column) + "|";
    return row;
}

// Toggles these lines as a user would, and leaves the dialog by the button.
void ChooseColumns(std::initializer_list<int> toggled, std::string_view button)
{
    const TWhen dialog = WhenModal([&](TForm& form) {
        auto& lines = Find<TCheckListBox>("ColsList", form);
        for (const int line : toggled) {
            lines.SetItemIndex(line);
            lines.Perform(WM_CHAR, ' ');
        }
        Find<TButton>(button, form).Click();
    });
    Find<TMenuItem>("iSelColumns").Click();
}

} // namespace

TEST_CASE("process columns show days of CPU time and 64 bits of I/O")
{
    BindEntryPoints();
    const SYSTEM_PROCESSES record{.UserTime = 24 * kHour + 62 * kSecond,
                                  .KernelTime = kHour,
                                  .BasePriority = 8,
                                  .ProcessId = TScriptedProcesses::kFirstPid,
                                  .HandleCount = 77,
                                  .VmCounters = {.WorkingSetSize = 3'000'000'000, .PagefileUsage = 512},
                                  .IoCounters = {.ReadTransferCount = 5'000'000'000, .WriteTransferCount = 12}};
    TMyProcess process{&record};
    process.UpdateInfo(&record);
    process.CPUUse = 799;
    CHECK(RowOf(process, kProcessColumnCount, FormatProcessData) ==
          "System Idle Process|1000000 (0xF4240)|07|25:01:02|N/A|2,929,687 K|512|N/A|0|0|0|77|5,000,000,000|12|||");

    process.BasePriority = IDLE_PRIORITY_CLASS;
    process.CreateTime = {.wYear = 2004, .wMonth = 2, .wDay = 9, .wHour = 7, .wMinute = 5, .wSecond = 3};
    CHECK(FormatProcessData(&process, colPriority) == "Low");
    CHECK(FormatProcessData(&process, colCreationTime) == "07:05:03 09.02.2004");
    CHECK(FormatProcessData(&process, kProcessColumnCount).empty());
}

TEST_CASE("thread columns")
{
    const SYSTEM_THREADS thread{.KernelTime = 25 * kHour,
                                .UserTime = 100 * kHour + kSecond,
                                .WaitTime = 61'500,
                                .StartAddress = reinterpret_cast<void*>(0x401A00),
                                .ClientId = {4, 44},
                                .Priority = 9,
                                .BasePriority = 8,
                                .ContextSwitchCount = 4'000'000'000,
                                .State = 5,
                                .WaitReason = 13};
    CHECK(RowOf(thread, kThreadColumnCount + 1, FormatThreadData) ==
          "  44 (0x002C)|25:00:00|100:00:01|N/A|00:01:01|0x00401A00|9|8|4000000000|5|13||");
}

TEST_CASE_FIXTURE(TMonitorFixture, "the columns dialog rebuilds the list only for another choice")
{
    ShowMonitor();
    TCollectionOf<TListColumn>& columns = List().GetColumns();
    columns[0].SetWidth(222);
    ClickHeader(List(), colCpuTime);

    ChooseColumns({colThreads}, "CancelBtn");
    ChooseColumns({colImageName}, "OKBtn");
    CHECK(columns.GetCount() == 4);
    CHECK(columns[0].GetWidth() == 222);

    // That also takes away the position by which the list is sorted.
    ChooseColumns({colPid, colCpu, colCpuTime, colImagePath}, "OKBtn");
    REQUIRE(columns.GetCount() == 2);
    CHECK(columns[0].GetWidth() == 100);
    CHECK(columns[1].GetCaption() == "Image Path");
    const TListItem& own = *ItemOf(GetCurrentProcessId());
    CHECK(own.GetSubItemCount() == 1);
    CHECK(own.GetText(1).ends_with("\\app_tests.exe"));
}
