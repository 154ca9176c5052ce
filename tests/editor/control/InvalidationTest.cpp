#include "editor/syntax/ZidezaParser.h"
#include "tests/editor/control/EditFixture.h"
#include "tests/support/CRules.h"
#include "tests/support/CText.h"

#include <random>

namespace {

struct TRandomChanges : TEditFixture
{
    int Below(int limit) { return static_cast<int>(Random() % limit); }
    TPoint NearTheWindow() { return {Below(30), std::max(Edit.GetTopLine() + Below(12) - 3, 0)}; }

    // Returns what it was, for the report.
    AnsiString ChangeSomething()
    {
        const TPoint point = NearTheWindow();
        const TRect range = TextRange(point, NearTheWindow());
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"jump", [&] { Source.SetCurrentPosition(point); }},
            {"type", [&] { Source.InsertString("do a few words "); }},
            {"open a comment", [&] { Source.InsertString("/*"); }},
            {"delete", [&] { Source.DeleteString(Below(30)); }},
            {"break", [&] { Source.BreakString(); }},
            {"join", [&] { Source.JumpToChar(MaxInt), Source.JoinStrings(); }},
            {"undo", [&] { Source.Undo(); }},
            {"select", [&] { Edit.SetSelection(range, slStream); }},
            {"select columns", [&] { Edit.SetSelection(range, slBlock); }},
            {"match",
             [&] {
                 Edit.SetSearchRect({point.X, point.Y, point.X + 9, point.Y});
             }},
            {"mark", [&] { Source.ToggleBookMark(Below(3), point); }},
            {"style", [&] { Source.ToggleLineStyle(point.Y, 0); }},
            {"fold", [&] { Source.GetStrings().SetExpandedOrCollapsed(2, point.X < 15, point.X >= 15); }},
            {"scroll", [&] { Edit.ScrollBy(0, Below(9) - 4); }},
            {"scroll sideways", [&] { Edit.ScrollBy(Below(9) - 4, 0); }},
            {"resize", [&] { Resize(Edit, kColumns + Below(9), kRows - Below(3)); }},
        };
        const auto& [name, change] = changes[Below(std::ssize(changes))];
        change();
        return name;
    }

    std::minstd_rand Random;
};

} // namespace

TEST_CASE_FIXTURE(TRandomChanges, "Two editors on one source invalidate all that a change affects")
{
    constexpr int kSteps = 40;
    auto& parser = *Form.CreateOwned<TRizoZidezaParser>();
    parser.GetRules().SetText(CRules());
    Edit.SetParser(&parser);
    Edit.SetScrollBars(ssBoth);
    Edit.SetHideScrollBars(true);
    Edit.SetOptions(Edit.GetOptions() | TRizoZidezaOptions{eoPersistentBlocks, eoPaintFormattingMarks});
    Edit.LineStyles.Add();
    Edit.LineNumbers.SetVisible(true);
    Edit.LineDivider.SetOptions({ldHighlightCurrentLine});
    Edit.GetDefaultPage().SetPageWidth(80);
    Edit.GetDefaultPage().SetPageHeight(30);
    TRizoEdit& other = AddEditor();
    other.SetEditSource(&Source);
    other.SetWordWrap(true);

    for (const TRizoPageType type : {ptNormal, ptPageBreaks, ptPageLayout}) {
        for (const bool wrap : {false, true}) {
            Edit.SetPageType(type);
            Edit.SetWordWrap(wrap);
            Edit.SetSourceOptions(kDefaultSourceOptions | TRizoSourceOptions{srAllowHiddenLines, srBeyondEof});
            SetText(MakeCText(9));
            for (const int line : {3, 4, 5})
                Source.GetStrings().SetVisible(line, false);
            for (int step = 0; step < kSteps; ++step) {
                const AnsiString change = ChangeSomething();
                INFO("page type ", +type, ", wrap ", wrap, ", step ", step, ": ", change);
                CHECK(MatchesFullRepaint(Edit));
                CHECK(MatchesFullRepaint(other));
            }
        }
    }
}
