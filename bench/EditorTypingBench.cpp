// Typing must not get slower as the text gets longer, and pasting, like its undoing, must be linear in what is pasted.
#include "bench/Bench.h"
#include "bench/ShownEditor.h"
#include "toolkit/system/Clipboard.h"

namespace {

constexpr int kManyLines = 10'000;
constexpr int kFewLines = 1'000;

void TypeCharacters(TShownEditor& shown)
{
    for (const char character : std::string_view{"int typed = 0;"}) {
        shown.Edit.Send(WM_CHAR, character);
        shown.Edit.Update();
    }
}

double PasteTime(int lineCount, bool undoing)
{
    TShownEditor shown{kShortText, false};
    shown.Source.JumpTo(0, kShortText / 2);
    TClipboard{shown.Form.GetHandle()}.SetText(MakeCText(lineCount));
    const auto time = [&](UINT message) {
        shown.Edit.Update();
        return Seconds([&] {
            shown.Edit.Send(message);
            shown.Edit.Update();
        });
    };
    const double pasting = time(WM_PASTE);
    if (shown.Edit.LineCount() < kShortText + lineCount)
        throw Exception{"The text was not pasted"};
    return undoing ? time(WM_UNDO) : pasting;
}

double PasteRatio(bool undoing)
{
    return BestRatio([=] { return PasteTime(kManyLines, undoing); }, [=] { return PasteTime(kFewLines, undoing); });
}

const Figure kTyping{"editor: typing a character in 100,000 lines / in 1,000", 2,
                     [] { return LongToShortRatio(TypeCharacters, false); }};
const Figure kTypingWrapped{"editor: typing a character with word wrap, likewise", 2,
                            [] { return LongToShortRatio(TypeCharacters, true); }};
const Figure kPasting{"editor: pasting 10,000 lines / 1,000", 12, [] { return PasteRatio(false); }};
const Figure kUndoing{"editor: undoing the pasting of 10,000 lines / of 1,000", 12, [] { return PasteRatio(true); }};

} // namespace
