// The refresh pass: what list and tree show as processes come, go and change.
#include "app/FirstSnapshot.h"
#include "tests/app/MonitorFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ControlProbes.h"
#include "tests/support/ScriptedSystem.h"
#include "toolkit/system/Resources.h"
#include "windows/Columns.h"

#include <shellapi.h>

namespace {

constexpr DWORD kA = TScriptedProcesses::kFirstPid;
constexpr DWORD kB = kA + 4;
constexpr DWORD kC = kA + 8;
constexpr DWORD kD = kA + 12;
constexpr LONGLONG kHour = 36'000'000'000;

// "a(b c) d"
AnsiString Outline(const TTreeNode* first)
{
    AnsiString text;
    for (const TTreeNode* node = first; node != nullptr; node = node->GetNextSibling()) {
        text += (node == first ? "" : " ") + node->GetText();
        if (node->GetFirstChild() != nullptr)
            text += "(" + Outline(node->GetFirstChild()) + ")";
    }
    return text;
}

struct TProcessesFixture : TMonitorFixture
{
    TProcessesFixture()
    {
        System.Add(kA, L"a");
        System.Add(kB, L"b", kA);
        System.Add(kC, L"c", kB);
        ShowMonitor();
    }

    // "a b c | a(b(c))": the list and the tree after one more pass.
    static AnsiString Refreshed()
    {
        MainForm->RefreshProcesses();
        return Names() + "| " + Outline(Tree().GetFirstNode());
    }

    static AnsiString Names()
    {
        AnsiString names;
        for (int index = 0; index < List().GetCount(); ++index)
            names += List().GetItem(index).GetCaption() + " ";
        return names;
    }

    TScriptedProcesses System;
};

} // namespace

TEST_CASE_FIXTURE(TMonitorFixture, "a real process appears under its parent, and goes when it ends")
{
    ShowMonitor();
    TChildProcess child;
    MainForm->TimerTimer();
    REQUIRE(ItemOf(child.Pid()));
    CHECK(ItemOf(child.Pid())->GetCaption() == "TestChild.exe");
    CHECK(ItemOf(child.Pid())->GetImageIndex() >= 0);
    REQUIRE(NodeOf(child.Pid()));
    CHECK(NodeOf(child.Pid())->GetParent() == NodeOf(GetCurrentProcessId()));

    child.End();
    CHECK(PumpUntil([&] {
        MainForm->TimerTimer();
        return ItemOf(child.Pid()) == nullptr;
    }));
    CHECK(NodeOf(child.Pid()) == nullptr);
}

TEST_CASE_FIXTURE(TMonitorFixture, "each process shows the shell's picture of its own image, also when others share it")
{
    const TChildProcess first;
    const TChildProcess second;
    ShowMonitor();
    const auto shellIndex = [](const AnsiString& path) {
        SHFILEINFOA info{};
        REQUIRE(SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON) != 0);
        return info.iIcon;
    };
    const struct
    {
        DWORD Pid;
        AnsiString Image;
    } processes[] = {
        {first.Pid(), TChildProcess::ImagePath()},
        {GetCurrentProcessId(), ProgramFileName()},
        {second.Pid(), TChildProcess::ImagePath()},
    };
    for (const auto& process : processes) {
        CAPTURE(process.Image);
        REQUIRE(ItemOf(process.Pid));
        CHECK(ItemOf(process.Pid)->GetImageIndex() == shellIndex(process.Image));
    }
}

TEST_CASE_FIXTURE(TMonitorFixture, "the first pass lists the snapshot read ahead, which serves it alone")
{
    // Not one that the entry point of before read, nor one that failed.
    StartFirstSnapshot();
    TScriptedProcesses system;
    system.Add(kA, L"a");
    CHECK_FALSE(TakeFirstSnapshot());
    system.Status = kStatusDenied;
    StartFirstSnapshot();
    CHECK_FALSE(TakeFirstSnapshot());

    system.Status = STATUS_SUCCESS;
    system.OfferedSizes.clear();
    StartFirstSnapshot();
    ShowMonitor();
    CHECK(ItemOf(kA) != nullptr);
    CHECK(system.OfferedSizes.size() == 1);
    CHECK_FALSE(TakeFirstSnapshot());
}

TEST_CASE_FIXTURE(TProcessesFixture, "a failed enumeration, like one without news, touches nothing")
{
    ItemOf(kB)->SetSelected(true);
    ClickHeader(List(), colCpuTime);
    CHECK(WritesOfAPass() == 0);

    System.Status = kStatusDenied;
    CHECK(WritesOfAPass() == 0);
    System.Status = STATUS_SUCCESS;
    CHECK(Refreshed() == "a b c | a(b(c))");
    CHECK(ItemOf(kB)->GetSelected());

    System.Get(kB).Record.UserTime = kHour;
    CHECK(WritesOfAPass() > 0);
}

TEST_CASE_FIXTURE(TProcessesFixture, "the children of an ended process move up at once, as the user left them")
{
    System.Add(kD, L"d", kC);
    CHECK(Refreshed() == "a b c d | a(b(c(d)))");
    CHECK(NodeOf(kB)->GetExpanded());
    CHECK_FALSE(NodeOf(kC)->GetExpanded());
    Tree().SetSelected(NodeOf(kC));

    System.Remove(kA);
    CHECK(Refreshed() == "b c d | b(c(d))");
    CHECK(NodeOf(kB)->GetExpanded());
    CHECK_FALSE(NodeOf(kC)->GetExpanded());
    CHECK(Tree().GetSelected() == NodeOf(kC));

    System.Remove(kC);
    CHECK(Refreshed() == "b d | b d");
    CHECK(Tree().GetSelected() == nullptr);
}

TEST_CASE_FIXTURE(TProcessesFixture, "a reused id is a new process, which inherits neither selection nor children")
{
    ItemOf(kB)->SetSelected(true);
    System.Remove(kB);
    System.Add(kB, L"stranger", kA);
    CHECK(Refreshed() == "a c stranger | a(stranger) c");
    CHECK(List().GetSelCount() == 0);
}

TEST_CASE_FIXTURE(TProcessesFixture, "odd parent ids neither double nor lose anybody")
{
    const auto expectSteadily = [](std::string_view shown) {
        CHECK(Refreshed() == shown);
        CHECK(WritesOfAPass() == 0);
    };
    const auto createAllAtOnce = [this] {
        for (TScriptedProcess& process : System.Processes)
            process.Record.CreateTime = kHour;
    };

    SUBCASE("children are listed before their parents")
    {
        createAllAtOnce();
        std::ranges::reverse(System.Processes);
        expectSteadily("c b a | a(b(c))");
    }
    SUBCASE("a cycle, and a process that is its own parent")
    {
        System.Get(kA).Record.InheritedFromProcessId = kC;
        System.Add(kD, L"d", kD);
        createAllAtOnce();
        expectSteadily("a b c d | b(c(a)) d");
    }
    SUBCASE("the idle process has no children")
    {
        System.Add(0, L"").Record.CreateTime = 0;
        expectSteadily("a b c System Idle Process | a(b(c)) System Idle Process");
    }
    SUBCASE("a record comes twice")
    {
        System.Processes.push_back(System.Get(kB));
        expectSteadily("a b c | a(b(c))");
    }
}

TEST_CASE_FIXTURE(TProcessesFixture, "a sorted list stays sorted, and its selection stays with the process")
{
    System.Get(kA).Record.UserTime = 100 * kHour;
    System.Get(kB).Record.UserTime = 25 * kHour;
    System.Get(kC).Record.KernelTime = 2 * kHour;
    MainForm->RefreshProcesses();
    List().SetSelected(ItemOf(kB));
    ClickHeader(List(), colCpuTime);
    CHECK(Names() == "c b a ");
    ClickHeader(List(), colCpuTime);
    CHECK(Names() == "a b c ");

    System.Add(kD, L"d").Record.UserTime = 30 * kHour;
    CHECK(Refreshed() == "a d b c | a(b(c)) d");
    System.Get(kB).Record.UserTime = 200 * kHour;
    CHECK(Refreshed() == "b a d c | a(b(c)) d");
    CHECK(List().GetSelection() == std::vector{ItemOf(kB)});
    CHECK(List().Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED) == 0);

    ClickHeader(List(), colImageName);
    CHECK(Names() == "a b c d ");
}

TEST_CASE_FIXTURE(TProcessesFixture, "the list keeps its scroll position while processes come and go")
{
    System.Processes.clear();
    System.AddMany(100);
    MainForm->RefreshProcesses();
    MakeVisible(List(), List().GetItem(60));
    const LRESULT top = List().Send(LVM_GETTOPINDEX);
    REQUIRE(top > 0);

    System.Processes.pop_back();
    MainForm->RefreshProcesses();
    System.AddMany(5);
    MainForm->RefreshProcesses();
    CHECK(List().Send(LVM_GETTOPINDEX) == top);
}
