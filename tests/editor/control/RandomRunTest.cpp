// A user who presses bound keys and mouse buttons at random, in two editors on one source, while the options change.
// Nothing may crash or hang, caret and selection must stay valid, and the history must lead back to the first text.
//
// TRAVOSCOPE_SEEDS="first count" runs other seeds; a failure names its seed and the last steps.
#include "SourceSamples.h"
#include "editor/base/StringUtils.h"
#include "editor/syntax/ZidezaParser.h"
#include "tests/editor/control/EditFixture.h"
#include "tests/support/CRules.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kSteps = 150;
constexpr int kStepsShown = 8;

// Changing these ends the history, or the places that it takes the caret back to.
constexpr TRizoSourceOptions kLastingOptions{srAllowUndo, srUndoOnlyChanges, srBeyondEol,
                                             srBeyondEof, srUseTab,          srSmartTab};

constexpr std::string_view kLines[] = {
    "",
    "int f(int a) {",
    "\tif (a)\treturn [a];",
    "  /* a comment that is longer than a row of the window",
    "*/ }  ",
    "www.a.test a",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};
constexpr std::string_view kSearchTexts[] = {"a", " ", "^", "$", "z*", "a+", "int"};

class TRandomRun : TEditFixture
{
public:
    explicit TRandomRun(int seed) : seed_{seed}, random_{static_cast<unsigned>(seed)}
    {
        parser_.GetRules().SetText(CRules());
        Source.SetParser(OneIn(2) ? &parser_ : nullptr);
        Source.SetOptions(RandomSet<TRizoSourceOption>(srAutoCorrect) | TRizoSourceOptions{srAllowUndo});
        lastingOptions_ = Source.GetOptions() - (Source.GetOptions() - kLastingOptions);
        AnsiString text;
        for (int count = Below(30); count > 0; --count)
            text.append(Any(kLines)).append("\n");
        SetText(OneIn(3) ? Any(kSourceSamples).Text : text);
        editors_[1]->SetEditSource(&Source);
        for (TRizoEdit* edit : editors_)
            SetUp(*edit);
        ChooseSearch();
        Fold();
        // A search for the text at the caret may find fault with it as an expression.
        dismisser_.OnTimer = [](TObject*) {
            if (TForm* message = FindModalForm())
                message->Close();
        };
        dismisser_.SetInterval(20);
        dismisser_.SetEnabled(true);
    }

    ~TRandomRun()
    {
        CancelMouseMode();
        Source.SetParser(nullptr);
        Rizosettings::SearchSettings().Init();
    }

    void Run()
    {
        const AnsiString first = StoredText();
        for (int step = 0; step < kSteps; ++step) {
            const bool readOnly = Source.GetReadOnly();
            const AnsiString before = GetText();
            Step();
            if (!Holds(!readOnly || GetText() == before, "a read-only text stays") || !IsSound())
                return;
        }
        Source.SetReadOnly(false);
        while (Source.RedoAvailable())
            Source.Redo();
        const AnsiString last = StoredText();
        while (Source.UndoAvailable())
            Source.Undo();
        log_.emplace_back("undo all");
        if (!Holds(StoredText() == first, "the first text is back") || !IsSound())
            return;
        while (Source.RedoAvailable())
            Source.Redo();
        log_.emplace_back("redo all");
        if (Holds(StoredText() == last, "the last text is back"))
            IsSound();
    }

private:
    int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class T, std::size_t Count>
    T Any(const T (&items)[Count])
    {
        return items[Below(Count)];
    }

    template <class Option>
    TSet<Option> RandomSet(Option last)
    {
        TSet<Option> set;
        for (int option = 0; option <= last; ++option)
            set.Set(static_cast<Option>(option), OneIn(2));
        return set;
    }

    TRizoEdit& Active() { return *editors_[editors_[1]->IsActiveEditor() ? 1 : 0]; }

    void SetUp(TRizoEdit& edit)
    {
        edit.WantTabs = true;
        edit.OnUrlJump = [](TObject*, std::string_view, bool& handled) { handled = true; };
        auto& codeTemplate = edit.CodeTemplates.Add();
        codeTemplate.Name = "a";
        codeTemplate.Code.SetText("if (|) {\n}");
        edit.GetDefaultPage().SetPageWidth(70);
        edit.GetDefaultPage().SetPageHeight(40);
        edit.SetScrollBars(painting_ ? ssBoth : ssNone);
        edit.SetHideScrollBars(OneIn(2));
        edit.LineNumbers.SetVisible(OneIn(2));
        edit.SetKeyMapping(static_cast<TRizoKeyMapping>(Below(kmOther)));
        edit.SetOverwrite(OneIn(3));
        ChooseView(edit);
        if (!painting_)
            edit.WindowProc = [&edit](TMessage& message) {
                if (message.Msg == WM_PAINT)
                    ValidateRect(edit.GetHandle(), nullptr);
                else
                    edit.WndProc(message);
            };
    }

    void ChooseView(TRizoEdit& edit)
    {
        TRizoZidezaOptions options = RandomSet(eoPaintFormattingMarks);
        options.Set(eoEnableSelection, !OneIn(10));
        edit.SetOptions(options);
        edit.SetWordWrap(OneIn(3));
        edit.SetPageType(Any({ptNormal, ptNormal, ptPageBreaks, ptPageLayout}));
        const int columns = 1 + Below(2 * kColumns);
        Resize(edit, columns, 2 + Below(kRows - 1));
        log_.push_back(Format("view %X, wrap %d, pages %d", static_cast<int>(options.ToBits()), int{edit.GetWordWrap()},
                              int{edit.GetPageType()}));
    }

    void ChooseSearch()
    {
        static_cast<TRizoSearchOptions&>(Rizosettings::SearchSettings()) = {
            .TextToFind = AnsiString{Any(kSearchTexts)},
            .ReplaceWith = Any({"", "a", "b "}),
            .PromptOnReplace = false,
            .RegularExpr = OneIn(2),
            .Direction = Any({srForward, srBackward}),
            .Scope = Active().HasSelection() ? scSelectedText : scGlobal,
            .ShowNotFound = false,
            .ReplaceAll = OneIn(2),
        };
    }

    void Fold()
    {
        TRizoStrings& lines = Source.GetStrings();
        for (int head = Below(4); head + 2 < lines.GetCount(); head += 3 + Below(6)) {
            lines.SetVisible(head + 1, false);
            lines.SetVisible(head + 2, false);
            if (OneIn(2))
                lines.SetCollapsed(head, true);
            else
                lines.SetExpanded(head, true);
        }
    }

    void Step()
    {
        const int kind = Below(100);
        if (kind < 55) {
            PressBoundKey();
        } else if (kind < 65) {
            log_.emplace_back("type");
            TypeText(Any({"a", " ", "(", "b c"}));
        } else if (kind < 90) {
            UseMouse();
        } else {
            ActAsHost();
        }
    }

    // The keys that move and select are few in the list, so the first of two draws counts only if it is one of them.
    void PressBoundKey()
    {
        const TRizoKeyList& keys = Active().KeyList;
        TRizoKeyData binding = keys[Below(keys.GetCount())];
        if (binding.Key > VK_DELETE)
            binding = keys[Below(keys.GetCount())];
        for (int index = 0; binding.State > ksBase && index < keys.GetCount(); ++index) {
            if (keys[index].NewState == binding.State) {
                PressKey(keys[index].Key, keys[index].Shift);
                break;
            }
        }
        log_.push_back(Format("key %X, shift %d, command %d", int{binding.Key},
                              static_cast<int>(binding.Shift.ToBits()), int{binding.Command}));
        PressKey(binding.Key, binding.Shift);
    }

    void UseMouse()
    {
        constexpr int kOutside = 30;
        TRizoEdit& edit = holding_ || !OneIn(5) ? Active() : *Any(editors_);
        const int margin = holding_ ? kOutside : 0;
        const TPoint pixel{Below(std::max(edit.GetClientWidth(), 1) + 2 * margin) - margin,
                           Below(std::max(edit.GetClientHeight(), 1) + 2 * margin) - margin};
        const UINT msg = holding_ ? Any<UINT>({WM_MOUSEMOVE, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONUP, WM_RBUTTONDOWN})
                                  : Any<UINT>({WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN});
        holding_ = msg == WM_RBUTTONDOWN ? holding_ : msg != WM_LBUTTONUP;
        TShiftState held = Any<TShiftState>({{}, {}, {}, {ssShift}, {ssCtrl}, {ssAlt}});
        held.Set(ssLeft, holding_);
        log_.push_back(Format("mouse %X at %d, %d", static_cast<int>(msg), pixel.X, pixel.Y));
        const int letters = CountLetters();
        SendMouse(edit, msg, pixel, held);
        Holds(CountLetters() == letters || (held.Contains(ssCtrl) && CountLetters() > letters), "no block is lost");

        // Ticks by the clock would keep a seed from repeating itself.
        constexpr UINT_PTR kSelTimer = 11;
        KillTimer(edit.GetHandle(), kSelTimer);
        edit.Send(WM_TIMER, kSelTimer);
    }

    void ActAsHost()
    {
        const int action = Below(8);
        log_.push_back(Format("host %d", action));
        switch (action) {
        case 0: ChooseView(*Any(editors_)); break;
        case 1: Active().SetSourceOptions((RandomSet(srAutoCorrect) - kLastingOptions) | lastingOptions_); break;
        case 2: Source.SetReadOnly(OneIn(3)); break;
        case 3: Active().Send(WM_MOUSEWHEEL, MAKEWPARAM(0, (Below(5) - 2) * WHEEL_DELTA)); break;
        case 4: Active().Send(Any<UINT>({WM_VSCROLL, WM_HSCROLL}), Below(SB_THUMBPOSITION)); break;
        case 5: Any(editors_)->SetFocus(); break;
        default: ChooseSearch(); OneIn(2) ? Active().Find() : Active().Replace();
        }
        Pump();
    }

    // Every line as it is stored, with its blanks at the end, and no line more or less.
    AnsiString StoredText() { return Edit.GetLines().GetText(); }

    int CountLetters()
    {
        return std::ranges::count_if(GetText(), [](char c) { return c > ' '; });
    }

    bool Holds(bool condition, std::string_view what)
    {
        if (condition)
            return true;
        const TPoint caret = Source.GetCurrentPosition();
        AnsiString report = Format("seed %d: not true that %s; caret %d, %d; %d lines; options %X; after:", seed_, what,
                                   caret.X, caret.Y, Edit.LineCount(), static_cast<int>(Source.GetOptions().ToBits()));
        for (auto step = log_.end() - std::min<int>(kStepsShown, std::ssize(log_)); step != log_.end(); ++step)
            report += "\n  " + *step;
        FAIL_CHECK(report);
        return false;
    }

    bool IsSound()
    {
        const TPoint caret = Source.GetCurrentPosition();
        return Holds(caret.X >= 0 && caret.Y >= 0 && caret.X != MaxInt && caret.Y != MaxInt, "the caret is a place") &&
               Holds(caret.Y < std::max(Edit.LineCount(), 1) || Source.HasOption(srBeyondEof), "its line exists") &&
               Holds(caret.X <= Source.GetLineWidth(caret.Y) || Source.HasOption(srBeyondEol), "its column exists") &&
               Holds(!Source.IsUpdating(), "all updates have ended") && IsSound(*editors_[0]) && IsSound(*editors_[1]);
    }

    bool IsSound(TRizoEdit& edit)
    {
        const TRect rect = edit.GetSelRect();
        const bool selected = edit.HasSelection();
        return Holds(selected ? !edit.IsBlockEmpty() : rect == TRect{}, "a selection is not empty") &&
               Holds(std::min({rect.Left, rect.Top, rect.Right, rect.Bottom}) >= 0, "its corners are places") &&
               Holds(edit.GetSelType() != slBlock || !edit.GetWordWrap(), "wrapped lines have no column block") &&
               Holds(selected == (edit.SelStrings.GetCount() > 0), "it has lines") &&
               Holds(rect.Bottom <= std::max(edit.LineCount(), 1) || Source.HasOption(srBeyondEof),
                     "it lies in the text") &&
               Holds(ShowsCaretInPlace(edit), "the system's caret is where the text's is") &&
               Holds(!edit.GetWordWrap() || !OneIn(4) || MatchesFullWrap(edit), "the rows follow the text") &&
               Holds(!painting_ || !OneIn(4) || MatchesFullRepaint(edit), "all that changed has been repainted");
    }

    static bool ShowsCaretInPlace(TRizoEdit& edit)
    {
        POINT shown{};
        GetCaretPos(&shown);
        const TPoint wanted = edit.GetCaretPixel();
        const TRect text{edit.GetLeftIndent() + edit.GetLeftRulerIndent(), edit.GetTopRulerIndent(),
                         edit.GetClientWidth(), edit.GetClientHeight()};
        return !edit.Focused() || !text.Contains(wanted) || TPoint{shown.x, shown.y} == wanted;
    }

    static bool MatchesFullWrap(TRizoEdit& edit)
    {
        TStringList kept;
        TStringList fresh;
        edit.GetWrapLines(kept);
        edit.UpdateWordWrap(0, MaxInt, false);
        edit.GetWrapLines(fresh);
        return kept.GetText() == fresh.GetText();
    }

    int seed_;
    std::mt19937 random_;
    TRizoZidezaParser parser_{nullptr};
    TRizoEdit* editors_[2] = {&Edit, &AddEditor()};
    TRizoSourceOptions lastingOptions_;
    // Painting takes most of the time, so only some runs have it.
    bool painting_ = seed_ % 10 == 0;
    bool holding_ = false;
    std::vector<AnsiString> log_;
    TTimer dismisser_{nullptr};
};

} // namespace

TEST_CASE("random keys and mouse actions leave the editors sound")
{
    int first = 1;
    int count = 10;
    if (const char* seeds = std::getenv("TRAVOSCOPE_SEEDS"))
        REQUIRE(std::sscanf(seeds, "%d %d", &first, &count) == 2);
    for (int seed = first; seed < first + count; ++seed) {
        INFO("seed ", seed);
        TRandomRun{seed}.Run();
    }
}
