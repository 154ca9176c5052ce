// Code templates: the word before the caret names one, which then takes its place.
#include "editor/control/CustomEdit.h"

namespace {

constexpr char kCaretMarker = '|';

AnsiString WithoutLastBreak(AnsiString text)
{
    if (text.ends_with(kLineBreak))
        text.resize(text.size() - kLineBreak.size());
    return text;
}

} // namespace

void TCustomRizoEdit::ShowCodeTemplates(TRizoCommand /*command*/)
{
    if (CodeTemplates.GetCount() == 0)
        return;
    const TWatched self{this};
    BeforeShowTemplate();
    if (!self)
        return;

    TStringList matches;
    CodeTemplates.TemplateToStrings(matches, WithoutLastBreak(GetSelText()));
    if (matches.GetCount() == 1)
        return InsertTemplate(static_cast<TRizoCodeTemplate*>(matches.GetObjectAt(0))->GetIndex());
    ShowPopupListBoxEx(matches, false, false);
    if (self)
        templateMode_ = true;
}

// Selects the abbreviation, if there is one, and nothing else.
void TCustomRizoEdit::BeforeShowTemplate()
{
    const TPoint caret = GetCurrentPosition();
    const TWordRange word = GetEditSource().GetWord(caret);
    const TRect range{word.First - 1, caret.Y, word.Last - 1, caret.Y};
    const bool beforeFirstWord = caret.X == range.Left && word == GetEditSource().GetWord({0, caret.Y});
    const bool named = !word.IsEmpty() && (HasOption(eoPersistentBlocks) || caret.X == range.Right || beforeFirstWord);
    SetSelection(range, named ? slStream : slNone);
}

void TCustomRizoEdit::InsertTemplate(int index)
{
    if (GetReadOnly() || index < 0 || index >= CodeTemplates.GetCount())
        return;
    TStringList code;
    code.Assign(CodeTemplates[index].Code);
    if (OnBeforeInsertPopup) {
        const TWatched self{this};
        AnsiString text = WithoutLastBreak(code.GetText());
        BeforeInsertPopup(text);
        if (!self)
            return;
        code.SetText(text);
    }

    TCustomRizoEditSource& source = GetEditSource();
    const SourceUpdate update{source, oprInsertBlock};
    const UndoLock oneStep{source};
    DeleteBlock();
    const TPoint start = source.GetCurrentPosition();
    const AnsiString before = GetLines().GetStr(start.Y).substr(0, GetCharacterPos());
    for (int line = 0; line < code.GetCount(); ++line)
        source.BreakString();
    // A break takes the blanks off the end of its line, and here they are the template's indent.
    if (const std::size_t kept = GetLines().GetStr(start.Y).size(); kept < before.size()) {
        PlaceCaret({source.GetLineWidth(start.Y), start.Y});
        source.InsertString(before.substr(kept));
    }
    PlaceCaret(start);
    PasteStrings(code, slBlock);
    SetSelType(slNone);
    MoveToTemplateMarker(code, start);
}

// The marker is looked for in the text as it is shown, since tabs before it have moved it.
void TCustomRizoEdit::MoveToTemplateMarker(const TStrings& code, TPoint start)
{
    for (int line = start.Y; line < start.Y + code.GetCount(); ++line) {
        if (const std::size_t column = GetLines().Get(line).find(kCaretMarker, start.X); column != AnsiString::npos) {
            PlaceCaret({static_cast<int>(column), line});
            return GetEditSource().DeleteString(1);
        }
    }
}
