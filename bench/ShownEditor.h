// An editor on the screen with highlighted C text, set up as in the source viewer but writable.
#pragma once

#include "bench/Bench.h"
#include "editor/control/RizoEdit.h"
#include "editor/syntax/ZidezaParser.h"
#include "tests/support/CRules.h"
#include "tests/support/CText.h"
#include "tests/support/Gui.h"

inline constexpr int kLongText = 100'000;
inline constexpr int kShortText = 1'000;

struct TShownEditor
{
    TShownEditor(int lineCount, bool wrap)
    {
        Parser.GetRules().SetText(CRules());
        Source.SetParser(&Parser);
        Source.GetStrings().SetText(MakeCText(lineCount));
        Form.SetBounds(20, 20, 600, 480);
        Edit.SetAlign(alClient);
        Edit.SetScrollBars(ssBoth);
        Edit.SetHideScrollBars(true);
        Edit.SetWordWrap(wrap);
        Edit.SetEditSource(&Source);
        Edit.SetParent(&Form);
        Edit.SetFocus();
        ShowActive(Form);
    }

    TRizoZidezaParser Parser{nullptr};
    TRizoEditSource Source{nullptr};
    TForm Form{nullptr};
    TRizoEdit Edit{nullptr};
};

// How much longer the work takes in the middle of a long text than in that of a short one.
inline double LongToShortRatio(void (*work)(TShownEditor&), bool wrap)
{
    TShownEditor longText{kLongText, wrap};
    TShownEditor shortText{kShortText, wrap};
    const auto time = [&](TShownEditor& shown) {
        ShowActive(shown.Form);
        shown.Source.JumpTo(0, shown.Edit.LineCount() / 2 + 5);
        shown.Edit.Repaint();
        return Seconds([&] { work(shown); });
    };
    return BestRatio([&] { return time(longText); }, [&] { return time(shortText); });
}
