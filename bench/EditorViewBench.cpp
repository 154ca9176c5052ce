// The editor on the screen: what the user sees must not get slower as the text gets longer.
#include "bench/Bench.h"
#include "bench/ShownEditor.h"

namespace {

double FirstScreenTime(int lineCount, bool wrap)
{
    TShownEditor shown{lineCount, wrap};
    shown.Edit.SetEditSource(nullptr);
    shown.Source.GetStrings().SetText(MakeCText(lineCount));
    shown.Edit.Update();
    return Seconds([&] {
        shown.Edit.SetEditSource(&shown.Source);
        shown.Edit.Update();
    });
}

double FirstScreenRatio(bool wrap)
{
    return BestRatio([=] { return FirstScreenTime(kLongText, wrap); },
                     [=] { return FirstScreenTime(kShortText, wrap); });
}

void ScrollPages(TShownEditor& shown)
{
    for (const int code : {SB_PAGEDOWN, SB_PAGEDOWN, SB_PAGEUP, SB_PAGEUP}) {
        shown.Edit.Send(WM_VSCROLL, code);
        shown.Edit.Update();
    }
}

void EditCharacters(TShownEditor& shown)
{
    for (int round = 0; round < 10; ++round) {
        shown.Source.InsertString("x");
        shown.Edit.Update();
        shown.Source.DeleteString(1);
        shown.Edit.Update();
    }
}

const Figure kFirstScreen{"editor: first screen of 100,000 lines / of 1,000", 2,
                          [] { return FirstScreenRatio(false); }};
const Figure kFirstWrapped{"editor: first screen with word wrap, likewise", 2, [] { return FirstScreenRatio(true); }};
const Figure kScrolling{"editor: scrolling a page in 100,000 lines / in 1,000", 2,
                        [] { return LongToShortRatio(ScrollPages, false); }};
const Figure kScrollingWrapped{"editor: scrolling a page with word wrap, likewise", 2,
                               [] { return LongToShortRatio(ScrollPages, true); }};
const Figure kEditing{"editor: repainting an edit in 100,000 lines / in 1,000", 2,
                      [] { return LongToShortRatio(EditCharacters, false); }};
const Figure kEditingWrapped{"editor: repainting an edit with word wrap, likewise", 2,
                             [] { return LongToShortRatio(EditCharacters, true); }};

} // namespace
