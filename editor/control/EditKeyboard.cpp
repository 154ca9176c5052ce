// The way of a key. Going down, it runs the command that the key list has for it. If there was none, its character is
// typed. Going up, it has the word corrected that the character ended.
#include "editor/base/CharSets.h"
#include "editor/control/CustomEdit.h"
#include "editor/text/SearchSettings.h"

namespace {

constexpr TCharSet kTypedCharacters = TCharSet::Range(' ', '~') | TCharSet::Range('\x80', '\xFF');

// Punctuation ends a word of prose, whatever the parser's language makes of it.
TWordRange ProseWordAt(TCustomRizoEditSource& source, TPoint point)
{
    const ValueGuard delimiters{source.Delimiters, Rizoeditsource::cDefaultDelimSet | Rizoconsts::WordDelimSet};
    return source.GetWord(point);
}

} // namespace

void TCustomRizoEdit::KeyDown(WORD& key, TShiftState shift)
{
    const TWatched<TCustomRizoEdit> self{this};
    TCustomControl::KeyDown(key, shift);
    if (!self)
        return;
    keyHandled_ = false;
    // Where these two belong to the dialog, the editor gets them with Ctrl.
    if ((key == VK_RETURN && !WantReturns) || (key == VK_TAB && !WantTabs)) {
        if (!shift.Contains(ssCtrl))
            return;
        shift = {};
    }
    if (key == 0)
        return;

    const TRizoKeyData* found = KeyList.FindKeyData(key, shift, keyState_);
    keyState_ = found != nullptr ? found->NewState : ksBase;
    if (found == nullptr)
        return;
    // The handler comes last: it may change the key list, end the editor, or run a dialog whose loop delivers the
    // key's character.
    const TRizoKeyData binding = *found;
    key = 0;
    keyHandled_ = true;
    if (binding.Handler)
        binding.Handler(binding.Command);
}

void TCustomRizoEdit::KeyPress(char& key)
{
    const TWatched<TCustomRizoEdit> self{this};
    TCustomControl::KeyPress(key);
    if (!self || std::exchange(keyHandled_, false) || keyState_ != ksBase || !kTypedCharacters.Contains(key))
        return;

    lastKey_ = key;
    if (InIncrementalSearch())
        IncrementalSearch({&key, 1}, false);
    else
        TypeCharacter(key);
    if (self)
        ScheduleCompletion(key);
}

void TCustomRizoEdit::KeyUp(WORD& key, TShiftState shift)
{
    const TWatched<TCustomRizoEdit> self{this};
    TCustomControl::KeyUp(key, shift);
    if (!self)
        return;
    keyHandled_ = false;
    const char typed = std::exchange(lastKey_, '\0');
    if (typed != 0 && HasOption(srAutoCorrect) && AutoCorrectDelims.find(typed) != AnsiString::npos)
        CheckAutoCorrect();
}

void TCustomRizoEdit::CheckAutoCorrect()
{
    const TPoint caret = GetCurrentPosition();
    const TWordRange range = ProseWordAt(GetEditSource(), {std::max(caret.X - 1, 0), caret.Y});
    const int start = range.First - 1;
    if (range.IsEmpty() || start >= caret.X || GetReadOnly() || InIncrementalSearch())
        return;

    const TWatched<TCustomRizoEdit> self{this};
    const AnsiString word = GetLines().Get(caret.Y).substr(start, range.Last - range.First);
    AnsiString correct;
    if (GetEditSource().CheckWordSpelling(word) || !self || !HasAutoCorrection(word, correct) || !self)
        return;

    TCustomRizoEditSource& source = GetEditSource();
    const int charactersAfterWord = std::max(GetCharacterPos() - GetRealChar(start, caret.Y) - Length(word), 0);
    const SourceUpdate update{source, oprOther};
    DeleteBetween({start, caret.Y}, {start + Length(word), caret.Y});
    InsertAtCaret(correct);
    PlaceCaret({source.ColumnOf(GetCharacterPos() + charactersAfterWord, caret.Y), caret.Y});
}

bool TCustomRizoEdit::HasAutoCorrection(std::string_view word, AnsiString& correct)
{
    bool found = false;
    OnWordAutoCorrect(this, word, correct, found);
    return found;
}

void TCustomRizoEdit::Toggle(TRizoCommand command)
{
    const auto flip = [](bool& option) { option = !option; };
    switch (command) {
    case cmdOverwrite: SetOverwrite(!GetOverwrite()); break;
    case cmdCaseSensitive: flip(Rizosettings::SearchSettings().CaseSensitive); break;
    case cmdRegularExpr: flip(Rizosettings::SearchSettings().RegularExpr); break;
    default: break;
    }
}
