// Long runs of the whole program on real processes. Once every path has been taken, taking it again must leave the
// handles, the heap, the windows and the GDI objects where they were.
#include "tests/app/MonitorFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Levels.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/ComboBox.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/controls/ToolBar.h"
#include "windows/FrmHandles.h"
#include "windows/MemForm.h"
#include "windows/MemoryValue.h"
#include "windows/ModsForm.h"
#include "windows/ProgressDlg.h"
#include "windows/SaveTableDlg.h"
#include "windows/ThreadsForm.h"
#include "windows/ViewMemForm.h"

#include <array>
#include <deque>

namespace {

constexpr int kTicks = 1000;
constexpr int kTicksPerChange = 50;
constexpr int kRounds = 50;

// The system may keep a few handles of its own, and the heaps hold caches of Wine's and the runtime's; a leak in
// every round or tick goes far beyond either.
constexpr DWORD kHandleDrift = 8;
constexpr std::size_t kHeapDrift = 16 * 1024;

constexpr std::array kTabs = {"ListTab", "TreeTab", "SysInfoTab", "PerfTab", "AdvancedTab", "TabSheet5"};

void CheckAtLevel(const TLevels& now, const TLevels& level)
{
    MESSAGE("after warm-up: " << level << "; at the end: " << now);
    CHECK(now.Windows == level.Windows);
    CHECK(now.GdiObjects == level.GdiObjects);
    CHECK(now.Handles <= level.Handles + kHandleDrift);
    CHECK(now.HeapBytes <= level.HeapBytes + kHeapDrift);
}

// Runs the steps in the dialog that the menu item opens, and then closes it.
void InDialog(std::string_view item, const std::function<void(TForm&)>& steps = {})
{
    const TWhen when = WhenModal([&](TForm& dialog) {
        if (steps)
            steps(dialog);
        if (dialog.GetModalResult() == mrNone)
            dialog.Close();
    });
    Find<TMenuItem>(item).Click();
    CHECK_MESSAGE(when.HasRun(), item);
}

struct TSoakFixture : TMonitorFixture
{
    TSoakFixture()
    {
        ShowMonitor();
        ShowActive(*MainForm);
        List().SetFocus();
    }

    static void Tick()
    {
        MainForm->TimerTimer();
        Pump();
    }

    static void Select(DWORD pid)
    {
        Tick();
        TurnTo("ListTab");
        List().SetSelected(ItemOf(pid));
        Pump();
    }

    static auto ListWindows()
    {
        return std::array<std::pair<TChildListForm*, std::string_view>, 4>{
            {{ModsForm, "iModsList"}, {ThreadsForm, "iThreadsList"}, {MemForm, "iMemInfo"}, {FrmHandles, "iHandles"}}};
    }

    static void OpenListWindows()
    {
        for (const auto& [window, item] : ListWindows()) {
            if (!window->GetVisible())
                Find<TMenuItem>(item).Click();
        }
    }

    static void CloseListWindows()
    {
        for (const auto& [window, item] : ListWindows())
            window->Close();
    }

    TMessageBoxes Boxes{IDNO};
};

struct TRoundsFixture : TSoakFixture
{
    TRoundsFixture() { Select(Target->Pid()); }

    void StartAnother()
    {
        Target.emplace();
        Select(Target->Pid());
    }

    void EndUnder(const std::function<void(const std::function<void()>&)>& opening)
    {
        opening([this] {
            Target->End();
            Tick();
        });
        Boxes.WhileOpen = nullptr;
        Boxes.Answer = IDNO;
        StartAnother();
    }

    static void UseListWindows()
    {
        OpenListWindows();
        Tick();
        for (const auto& [window, item] : ListWindows())
            ClickHeader(window->GetList(), 1);
        ThreadsForm->GetList().SetSelected(&ThreadsForm->GetList().GetItem(0));
        const TWhen stack = WhenModal([](TForm& dialog) { dialog.SetModalResult(mrOk); });
        Named<TMenuItem>(*ThreadsForm, "iCallStack").Click();
        CHECK(stack.HasRun());
        CloseListWindows();
    }

    // Opens the memory viewer on the target, and returns it on the screen.
    static TWatched<TViewMemForm> OpenViewer()
    {
        Find<TMenuItem>("iViewMem").Click();
        TWatched<TViewMemForm> viewer{&dynamic_cast<TViewMemForm&>(*MainForm->GetComponents().back())};
        ShowActive(*viewer);
        return viewer;
    }

    static void CloseViewer(TWatched<TViewMemForm>& viewer)
    {
        viewer->Close();
        CHECK(PumpUntil([&] { return !viewer; }));
    }

    static void InViewerDialog(WORD key, const std::function<void(TForm&)>& steps)
    {
        const TWhen when = WhenModal(steps);
        PressKey(key);
        CHECK(when.HasRun());
    }

    static void Submit(TForm& dialog, std::string_view text)
    {
        auto& types = Named<TComboBox>(dialog, "TypesList");
        types.SetItemIndex(vtAnsiString);
        types.OnChange(&types);
        Named<TMemo>(dialog, "Val").SetText(text);
        Named<TButton>(dialog, "OKBtn").Click();
    }

    static void GoTo(const BYTE* address)
    {
        InViewerDialog(VK_F5, [&](TForm& box) {
            Named<TEdit>(box, "Answer").SetText(Format("%x", address));
            box.SetModalResult(mrOk);
        });
    }

    void UseViewer()
    {
        TWatched<TViewMemForm> viewer = OpenViewer();
        GoTo(Target->Facts().Pages);
        InViewerDialog(VK_RETURN, [](TForm& dialog) { Submit(dialog, "soak"); });
        InViewerDialog(VK_F7, [](TForm& dialog) { Submit(dialog, Child::kMarker); });
        Named<TToolButton>(*viewer, "ToolButton2").Click();
        CloseViewer(viewer);
    }

    void UseDialogs() const
    {
        InDialog("iSelColumns", [](TForm& dialog) { dialog.SetModalResult(mrOk); });
        InDialog("iSetPrivileges");
        InDialog("iStartupInfo");
        // The child has no version resource, but this program has.
        Select(GetCurrentProcessId());
        InDialog("iVerInfo");
        Select(Target->Pid());
        InDialog("iChangeWorkingSet");
        InDialog("iSnapshot");
        InDialog("iModSearch", [](TForm& dialog) {
            Named<TEdit>(dialog, "ModName").SetText(Child::kImageName);
            ClickOn(Named<TButton>(dialog, "SearchBtn"));
        });
        InDialog("iAbout");
        InDialog("iViewSrc", [](TForm& dialog) {
            auto& names = Named<TComboBox>(dialog, "CBSrc");
            for (int index = 0; index < 3; ++index) {
                names.SetItemIndex(index);
                names.OnChange(&names);
            }
        });
        // Wine's file dialog keeps a registry key open each time that a name is chosen in it, so here it is called
        // off, and the options of saving are shown on their own.
        {
            const TChosenFile file{Named<TSaveDialog>(*SaveTableDlg, "SaveDialog"), IDCANCEL};
            Find<TMenuItem>("iSaveInfo").Click();
        }
        const TWhen options = WhenModal([](TForm& dialog) { dialog.SetModalResult(mrOk); });
        SaveTableDlg->ShowModal();
        CHECK(options.HasRun());
        // The question is answered No.
        Find<TMenuItem>("iTerminate").Click();
    }

    void EndUnderWindows()
    {
        EndUnder([this](const std::function<void()>& end) {
            OpenListWindows();
            TWatched<TViewMemForm> viewer = OpenViewer();
            end();
            for (const auto& [window, item] : ListWindows())
                CHECK(window->GetProcess() == nullptr);
            GoTo(Target->Facts().Pages);
            CloseViewer(viewer);
            CloseListWindows();
        });
    }

    void EndUnderQuestion()
    {
        EndUnder([this](const std::function<void()>& end) {
            Boxes.Answer = IDYES;
            // The second box tells that the process could not be ended.
            Boxes.WhileOpen = [&end, ended = false]() mutable {
                if (!std::exchange(ended, true))
                    end();
            };
            Find<TMenuItem>("iTerminate").Click();
        });
    }

    void EndUnderDialog()
    {
        EndUnder([](const std::function<void()>& end) {
            InDialog("iChangeWorkingSet", [&](TForm& dialog) {
                end();
                Named<TButton>(dialog, "OKBtn").Click();
            });
        });
    }

    void EndUnderSearch()
    {
        // Long enough for the progress dialog to open, which it does at once.
        constexpr std::size_t kSearched = 64 * 1024 * 1024;
        EndUnder([this](const std::function<void()>& end) {
            const BYTE* const block = Target->Allocate(kSearched);
            TWatched<TViewMemForm> viewer = OpenViewer();
            GoTo(block);
            ProgressDlg->Delay = 0;
            const TWhen during{[] { return ProgressDlg->GetVisible(); }, end};
            InViewerDialog(VK_F7, [](TForm& dialog) { Submit(dialog, "nowhere to be found"); });
            CHECK(during.HasRun());
            CloseViewer(viewer);
        });
    }

    void Round(int round)
    {
        UseListWindows();
        UseViewer();
        UseDialogs();
        // Each way of ending comes round every eighth round.
        const std::array endings = {&TRoundsFixture::EndUnderWindows, &TRoundsFixture::EndUnderQuestion,
                                    &TRoundsFixture::EndUnderDialog, &TRoundsFixture::EndUnderSearch};
        if (round % 2 == 1)
            (this->*endings[round / 2 % endings.size()])();
        // What the boxes said would pile up here.
        Boxes.Seen = {};
    }

    std::optional<TChildProcess> Target{std::in_place};
};

} // namespace

TEST_CASE_FIXTURE(TSoakFixture, "soak: a thousand ticks on every tab, while processes come and go")
{
    // The oldest of them ends now and then, and every other newcomer is started by one that ends before it.
    std::deque<TChildProcess> children(3);
    TLevels level;
    for (int tick = 0; tick < kTicks; ++tick) {
        if (tick % kTicksPerChange == 0) {
            children.pop_front();
            children.emplace_back(tick % (2 * kTicksPerChange) == 0 ? &children.front() : nullptr);
            children.back().StartThread();
            Select(children.back().Pid());
            OpenListWindows();
        }
        TurnTo(kTabs[tick / 10 % kTabs.size()]);
        Tick();
        // Measured at the same point of the changes and of the tabs.
        if (tick == 2 * kTicksPerChange - 1)
            level = MeasureLevels();
    }
    CheckAtLevel(MeasureLevels(), level);
}

TEST_CASE_FIXTURE(TRoundsFixture, "soak: fifty rounds of every window, with the process ended under some of them")
{
    // By then each way of ending has been taken; the last round is at the same point of their turn.
    constexpr int kWarmUp = 10;
    TLevels level;
    for (int round = 0; round < kRounds; ++round) {
        Round(round);
        if (round == kWarmUp - 1)
            level = MeasureLevels();
    }
    CheckAtLevel(MeasureLevels(), level);
}
