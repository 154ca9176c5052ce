// Replace-all and undoing it take time in proportion to the number of matches.
#include "bench/Bench.h"
#include "bench/ShownEditor.h"
#include "toolkit/core/Exception.h"

namespace {

double ReplaceTime(int matches, bool undo)
{
    TShownEditor shown{0, false};
    AnsiString text;
    for (int line = 0; line < matches; ++line)
        text += Format("    total += Measure(items[%d]); // one more\n", line);
    shown.Source.GetStrings().SetText(text);
    shown.Edit.Update();
    static_cast<TRizoSearchOptions&>(Rizosettings::SearchSettings()) = {
        .TextToFind = "Measure", .ReplaceWith = "MeasureAgain", .PromptOnReplace = false, .ReplaceAll = true};

    int count = 0;
    const double replacing = Seconds([&] {
        shown.Edit.ReplaceEx(count);
        shown.Edit.Update();
    });
    const double undoing = Seconds([&] {
        shown.Edit.Undo();
        shown.Edit.Update();
    });
    if (count != matches || shown.Edit.GetCanUndo())
        throw Exception{"Not all has been replaced and taken back"};
    return undo ? undoing : replacing;
}

double ReplaceRatio(bool undo)
{
    return BestRatio([=] { return ReplaceTime(10'000, undo); }, [=] { return ReplaceTime(1'000, undo); });
}

const Figure kReplacing{"editor: replacing 10,000 matches / 1,000", 12, [] { return ReplaceRatio(false); }};
const Figure kUndoing{"editor: undoing 10,000 replacements / 1,000", 12, [] { return ReplaceRatio(true); }};

} // namespace
