// Code templates: the word before the caret names one, which then takes its place.
#include "editor/base/StringUtils.h"
#include "editor/control/CustomEdit.h"

namespace {

constexpr char kCaretMarker = '|';

// Has every line begin in the column of the first, and sends what follows the template to a line of its own.
void AlignCode(TStrings& code, int column)
{
    for (int index = 1; index < code.GetCount(); ++index) {
        if (const AnsiString line = code.Get(index); !line.empty())
            code.Put(index, AnsiString(column, ' ') + line);
    }
    code.Add({});
}

} // namespace

void TCustomRizoEdit::ShowCodeTemplates(TRizoCommand /*command*/)
{
    if (CodeTemplates.GetCount() == 0 || GetReadOnly())
        return;
    const TWatched self{this};
    BeforeShowTemplate();
    if (!self)
        return;

    TStringList matches;
    CodeTemplates.TemplateToStrings(matches, GetSelText());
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
        AnsiString text = Rizoutils::RemoveLastLineEnd(code.GetText());
        BeforeInsertPopup(text);
        if (!self)
            return;
        code.SetText(text);
    }

    TCustomRizoEditSource& source = GetEditSource();
    const SourceUpdate update{source, oprInsertBlock};
    const UndoLock oneStep{source};
    DeleteBlock();
    const int lineCount = code.GetCount();
    if (lineCount == 0)
        return;
    // Pasted as a stream, because a column would pass over those of the new lines that a fold hides.
    const TPoint start = GetCurrentPosition();
    AlignCode(code, start.X);
    PasteStrings(code, slStream);
    SetSelType(slNone);
    if (!MoveToTemplateMarker(start, lineCount))
        PlaceCaret({start.X, start.Y + std::max(lineCount - 1, 1)});
}

// The marker is looked for in the text as it is shown, since tabs before it have moved it.
bool TCustomRizoEdit::MoveToTemplateMarker(TPoint start, int lineCount)
{
    for (int line = start.Y; line < start.Y + lineCount; ++line) {
        if (const std::size_t column = GetLines().Get(line).find(kCaretMarker, start.X); column != AnsiString::npos) {
            PlaceCaret({static_cast<int>(column), line});
            GetEditSource().DeleteString(1);
            return true;
        }
    }
    return false;
}
