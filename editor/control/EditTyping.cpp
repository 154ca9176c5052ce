// The commands that change the text at the caret. A read-only source would refuse the change but let the caret move
// on, so each of them asks first.
#include "editor/base/StringUtils.h"
#include "editor/control/CustomEdit.h"
#include "editor/control/LineText.h"

void TCustomRizoEdit::InsertAtCaret(std::string_view text)
{
    TCustomRizoEditSource& source = GetEditSource();
    const TPoint caret = GetCurrentPosition();
    // Inside a tab, the source puts blanks for the columns to the left of the caret.
    const TRealPos at = source.CharacterAt(caret);
    source.InsertString(text);
    if (!text.empty())
        PlaceCaret({source.ColumnOf(at.Index + at.TabOffset + Length(text), caret.Y), caret.Y});
}

void TCustomRizoEdit::TypeCharacter(char character)
{
    if (GetReadOnly())
        return;
    TCustomRizoEditSource& source = GetEditSource();
    const SourceUpdate update{source, oprInsert};
    if (NeedDeleteBlock())
        DeleteBlock();
    if (GetOverwrite())
        source.DeleteString(1);
    InsertAtCaret({&character, 1});
    source.UpdateSpelling(GetCurrentPosition().Y);
}

void TCustomRizoEdit::ProcessKey(TRizoCommand command)
{
    switch (command) {
    case cmdEnter: TypeEnter(); break;
    case cmdEscape:
        DoneIncrementalSearch();
        GetEditSource().TranslateToSource(command);
        break;
    case cmdTab:
    case cmdBackTab: TypeTab(command == cmdBackTab); break;
    default: break;
    }
}

void TCustomRizoEdit::TypeEnter()
{
    if (GetReadOnly())
        return;
    TCustomRizoEditSource& source = GetEditSource();
    const SourceUpdate update{source, oprBreak};
    if (!GetOverwrite())
        source.BreakString();
    const int indent = GetTabIndent(false);
    source.JumpTo(0, Offset(GetCurrentPosition().Y, 1));
    source.AutoIndentLine(!GetOverwrite(), indent);
    source.TranslateToSource(cmdEnter);
}

void TCustomRizoEdit::TypeTab(bool backwards)
{
    TCustomRizoEditSource& source = GetEditSource();
    if (HasOption(eoEnTabBlock) && HasSelection() && selection_.Start().Y != selection_.End().Y) {
        ProcessBlock(backwards ? cmdOutdentByTab : cmdIndentByTab);
    } else if (backwards) {
        source.JumpToChar(source.GetTabStopList().GetPrev(GetCurrentPosition().X));
    } else {
        const SourceUpdate update{source, oprInsert};
        if (NeedDeleteBlock())
            DeleteBlock();
        InsertTab();
    }
}

void TCustomRizoEdit::InsertTab()
{
    if (GetReadOnly())
        return;
    const SourceUpdate update{GetEditSource(), oprInsert};
    InsertAtCaret(GetTabStep());
}

AnsiString TCustomRizoEdit::GetTabStep()
{
    return HasOption(srUseTab) ? "\t" : AnsiString(std::max(GetTabIndent(true) - GetCurrentPosition().X, 0), ' ');
}

int TCustomRizoEdit::GetTabIndent(bool indent)
{
    const TCustomRizoEditSource& source = GetEditSource();
    const TPoint caret = GetCurrentPosition();
    const bool followsTextAbove = indent ? HasOption(srSmartTab) : HasOption(srAutoIndent) && caret.X > 0;

    for (int y = std::min(caret.Y, LineCount() - 1); followsTextAbove && y >= 0; --y) {
        const AnsiString line = GetLines().Get(y);
        const int rowLength = TextToRowPoint({Length(line), y}, true).X;
        const std::string_view lastRow = std::string_view{line}.substr(Length(line) - rowLength);
        if (lastRow.empty())
            continue;
        const int textStart = Rizoutils::GetFirstValidChar(lastRow) - 1;
        if (!indent && textStart <= caret.X)
            return textStart;
        if (indent && rowLength > caret.X)
            return textStart > caret.X ? textStart : WordRightOf(lastRow, caret.X, source.Delimiters);
    }
    return indent ? source.GetTabStopList().Get(caret.X) : 0;
}

void TCustomRizoEdit::InsertStr(TRizoCommand command)
{
    if (command != cmdInsertLine)
        return;
    const SourceUpdate update{GetEditSource(), oprBreak};
    GetEditSource().BreakString();
    // The blanks before the caret have gone, and the options may not let it stay beyond the line's end.
    PlaceCaret(GetCurrentPosition());
}

void TCustomRizoEdit::DeleteStr(TRizoCommand command)
{
    if (command == cmdLeft && InIncrementalSearch() && !incrementalText_->empty()) {
        IncrementalSearch({}, true);
        return;
    }
    if (GetReadOnly())
        return;
    TCustomRizoEditSource& source = GetEditSource();
    const SourceUpdate update{source, oprDelete};
    if (HasSelection() && !HasOption(eoPersistentBlocks))
        DeleteBlock();
    else if (command == cmdLeft)
        DeleteLeftOfCaret();
    else if (command != cmdRight)
        DeleteSpan(command);
    else if (GetCurrentPosition().X < source.GetLineWidth(GetCurrentPosition().Y))
        source.DeleteString(1);
    else
        source.JoinStrings();
}

void TCustomRizoEdit::DeleteLeftOfCaret()
{
    TCustomRizoEditSource& source = GetEditSource();
    const auto [x, y] = GetCurrentPosition();
    if (x > source.GetLineWidth(y)) {
        Navigate(cmdLeft);
    } else if (x > 0) {
        source.DeleteLeft();
    } else if (y > 0) {
        source.JumpTo(GetLineEnd(y - 1), y - 1);
        source.RemoveTrailSpaces(true);
        source.JoinStrings();
    }
}

// The span is not selected on the way, so these commands work where selecting is switched off too.
void TCustomRizoEdit::DeleteSpan(TRizoCommand command)
{
    const TPoint caret = GetCurrentPosition();
    switch (command) {
    case cmdWordLeft:
    case cmdWordRight:
    case cmdNextWordStart:
    case cmdLineStart:
    case cmdLineEnd:
        Navigate(command);
        DeleteBetween(caret, GetCurrentPosition());
        break;
    case cmdDeleteLine: DeleteBetween({0, caret.Y}, {0, Offset(caret.Y, 1)}); break;
    case cmdDeleteAll: DeleteBetween({}, GetTextEnd()); break;
    default: return;
    }
    SetSelType(slNone);
}

void TCustomRizoEdit::UndoOrRedo(TRizoCommand command)
{
    if (command == cmdUndo)
        Undo();
    else if (command == cmdRedo)
        Redo();
}
