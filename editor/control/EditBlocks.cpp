// The commands that mark a block, and those that rewrite what is marked. The lines are rewritten where they stand, so
// that their bookmarks and folds stay with them.
#include "editor/control/CustomEdit.h"
#include "editor/control/LineText.h"

#include <limits>

void TCustomRizoEdit::ProcessBlock(TRizoCommand command)
{
    switch (command) {
    case cmdCopy: CopyBlock(); break;
    case cmdCut: CutBlock(); break;
    case cmdPaste: PasteBlock(); break;
    case cmdDeleteBlock:
    case cmdEraseBlock: DeleteBlock(); break;
    case cmdCopyBlockToCaret: CopyBlockToCaret(); break;
    case cmdMoveBlockToCaret: MoveBlock(true); break;

    case cmdMarkBlockBegin:
    case cmdMarkBlockEnd: MarkBlockCorner(command == cmdMarkBlockBegin); break;
    case cmdMarkWord: MarkWord(); break;
    case cmdSelectLine: SelectLine(); break;
    case cmdSelectRow: SelectWrapLine(); break;
    case cmdSelectAll: SelectAll(); break;
    case cmdClearSelection: SetSelType(slNone); break;

    case cmdLowerCaseWord: DoProcessBlock(cmdMarkWord, cmdLowerCase); break;
    case cmdUpperCaseWord: DoProcessBlock(cmdMarkWord, cmdUpperCase); break;
    case cmdIndentByTab: EnTabBlock(); break;
    case cmdOutdentByTab: DeTabBlock(); break;
    default: ProcessSelectedText(command);
    }
}

void TCustomRizoEdit::ProcessSelectedText(TRizoCommand command)
{
    const AnsiString unit = indentString_.empty() ? AnsiString(std::max(BlockIndent, 0), ' ') : indentString_;
    const TCharSet& delimiters = GetEditSource().Delimiters;
    switch (command) {
    case cmdIndent: DoProcessString(false, [&](AnsiString& line) { IndentProc(line, unit); }); break;
    case cmdOutdent: DoProcessString(false, [&](AnsiString& line) { OutdentProc(line, unit); }); break;
    case cmdUpperCase: DoProcessString(true, UpperCaseProc); break;
    case cmdLowerCase: DoProcessString(true, LowerCaseProc); break;
    case cmdToggleCase: DoProcessString(true, ToggleCaseProc); break;
    case cmdCapitalize: DoProcessString(true, [&](AnsiString& line) { CapitalizeProc(line, delimiters); }); break;
    default: break;
    }
}

void TCustomRizoEdit::MarkBlockCorner(bool begin)
{
    const TPoint caret = GetCurrentPosition();
    if (HasSelection()) {
        SetSelRect(begin ? TextRange(caret, selection_.End()) : TextRange(selection_.Start(), caret));
    } else if (const TPoint anchor = std::exchange(blockAnchor_, caret); anchor != kNoPoint) {
        SetSelection(begin ? TextRange(caret, anchor) : TextRange(anchor, caret), slStream);
    }
}

void TCustomRizoEdit::MarkWord()
{
    const int line = GetCurrentPosition().Y;
    const TWordRange word = GetEditSource().GetWord(GetCurrentPosition());
    if (word.IsEmpty())
        return;
    PlaceCaret({word.Last - 1, line});
    SetSelection({word.First - 1, line, word.Last - 1, line}, slStream);
}

void TCustomRizoEdit::SelectLine()
{
    const int line = GetCurrentPosition().Y;
    SetSelection({0, line, 0, Offset(line, 1)}, slStream);
}

void TCustomRizoEdit::SelectWrapLine()
{
    const TTextRow row = GetCaretRow();
    SetSelection({row.Start, row.Line, std::min(row.End, GetEditSource().GetLineWidth(row.Line)), row.Line}, slStream);
}

void TCustomRizoEdit::CopyBlockToCaret()
{
    TStringList lines;
    lines.Assign(SelStrings);
    PasteStrings(lines, GetSelType());
}

void TCustomRizoEdit::EnTabBlock()
{
    indentString_ = GetTabStep();
    ProcessBlock(cmdIndent);
    indentString_.clear();
}

// The step stays the unit of the indenting commands until the next EnTabBlock.
void TCustomRizoEdit::DeTabBlock()
{
    indentString_ = GetTabStep();
    ProcessBlock(cmdOutdent);
}

// The commands of a host may be any number, so those beyond the command byte are none as well.
void TCustomRizoEdit::DoProcessBlock(int command1, int navCommand, int command2, bool keepPos)
{
    const auto run = [](int command, const auto& handler) {
        if (command >= 0 && command <= std::numeric_limits<TRizoCommand>::max())
            handler(static_cast<TRizoCommand>(command));
    };
    const TPoint caret = GetCurrentPosition();
    const SourceUpdate update{GetEditSource(), oprOther};
    run(command1, [this](TRizoCommand command) { ProcessBlock(command); });
    run(navCommand, [this, caret](TRizoCommand command) {
        Navigate(command);
        const TPoint moved = GetCurrentPosition();
        SetSelection(Precedes(moved, caret) ? TextRange(moved, caret) : TextRange(caret, moved), slStream);
    });
    run(command2, [this](TRizoCommand command) { ProcessBlock(command); });
    SetSelType(slNone);
    if (keepPos)
        PlaceCaret(caret);
}

void TCustomRizoEdit::DoProcessString(bool keepPos, const TLineProc& lineProc)
{
    if (!HasSelection() || GetReadOnly())
        return;
    TCustomRizoEditSource& source = GetEditSource();
    const TPoint caret = GetCurrentPosition();
    const TSelection block = selection_;
    TPoint end = block.End();
    const int endIndex = GetRealChar(end.X, end.Y);

    const CounterGuard keepSelection{blockOpCount_};
    const SourceUpdate update{source, oprOther};
    const BlockUpdate lines{source};
    int mostGained = -MaxInt;
    for (int line = std::max(block.Start().Y, 0); line <= std::min(end.Y, LineCount() - 1); ++line) {
        const auto columns = block.SpanOn({.Line = line}, HasOption(eoReduceBlockSel));
        const int gained = RewriteSpan(line, columns.value_or(TSpan{}), lineProc);
        mostGained = std::max(mostGained, gained);
        if (block.Type == slBlock)
            end.X = Offset(block.End().X, mostGained);
        else if (line == end.Y && end.X != MaxInt)
            end.X = source.ColumnOf(endIndex + gained, line);
    }
    PlaceCaret(keepPos ? caret : block.Type == slBlock ? TPoint{block.Start().X, end.Y} : end);
    SetSelection(TextRange(block.Start(), end), block.Type);
}

int TCustomRizoEdit::RewriteSpan(int line, TSpan columns, const TLineProc& lineProc)
{
    TCustomRizoEditSource& source = GetEditSource();
    const AnsiString& text = GetLines().GetStr(line);
    const int start = std::clamp(GetRealChar(columns.Start, line), 0, Length(text));
    AnsiString former = text.substr(start, std::max(GetRealChar(columns.End, line) - start, 0));
    AnsiString result = former;
    lineProc(result);

    // What stays as it was is left alone, and so the marks in it.
    for (; !former.empty() && result.ends_with(former.back()); former.pop_back())
        result.pop_back();
    if (former != result) {
        PlaceCaret({source.ColumnOf(start, line), line});
        source.DeleteString(Length(former));
        source.InsertString(result);
    }
    return Length(result) - Length(former);
}
