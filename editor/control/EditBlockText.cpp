// Taking a block out of the text and putting one in. All goes through the source's primitives at the caret, so that
// marks follow and one undo takes it back.
#include "editor/control/CustomEdit.h"

bool TCustomRizoEdit::NeedDeleteBlock() const
{
    return HasSelection() && HasOption(eoOverwriteBlocks) && !HasOption(eoPersistentBlocks);
}

void TCustomRizoEdit::DeleteBlock()
{
    if (!HasSelection() || GetReadOnly())
        return;
    const TSelection block = selection_;
    const TWatched<TCustomRizoEdit> self{this};
    {
        const SourceUpdate update{GetEditSource(), oprDeleteBlock};
        const BlockUpdate lines{GetEditSource()};
        if (block.Type == slStream) {
            DeleteBetween(block.Start(), block.End());
        } else {
            for (int line = std::min(block.End().Y, LineCount() - 1); line >= block.Start().Y; --line) {
                if (const auto columns = block.SpanOn({.Line = line}, HasOption(eoReduceBlockSel)))
                    DeleteBetween({columns->Start, line}, {columns->End, line});
            }
        }
    }
    if (self)
        SetSelType(slNone);
}

// The caret stays at the start, and the text is drawn up to it line by line.
void TCustomRizoEdit::DeleteBetween(TPoint from, TPoint to)
{
    if (Precedes(to, from))
        std::swap(from, to);
    if (to.Y >= LineCount())
        to = {MaxInt, LineCount() - 1};
    PlaceCaret(from);
    if (from.Y > to.Y)
        return;

    TCustomRizoEditSource& source = GetEditSource();
    const BlockUpdate lines{source};
    // Counted from the caret, which the options may have kept out of a tab that the span starts in.
    const int skipped = from.Y == to.Y ? GetCharacterPos() : 0;
    const int lastCount = GetRealChar(to.X, to.Y) - skipped;
    for (int line = from.Y; line < to.Y; ++line) {
        source.DeleteString(MaxInt);
        source.JoinStrings();
    }
    source.DeleteString(lastCount);
}

void TCustomRizoEdit::PasteStrings(const TStrings& strings, TRizoSelType type)
{
    if (strings.GetCount() == 0 || GetReadOnly())
        return;
    const CounterGuard keepSelection{blockOpCount_};
    const SourceUpdate update{GetEditSource(), oprInsertBlock};
    const BlockUpdate lines{GetEditSource()};
    if (type != slBlock) {
        PasteStream(strings);
    } else if (strings.GetCount() > 1) {
        PasteColumn(strings);
    } else {
        // Pasting again and again builds a column.
        const TPoint below = GetPointsDownwards(2).back();
        PasteStream(strings);
        PlaceCaret(below);
    }
}

void TCustomRizoEdit::PasteStream(const TStrings& strings)
{
    TCustomRizoEditSource& source = GetEditSource();
    const TPoint start = GetCurrentPosition();
    InsertAtCaret(strings.Get(0));
    for (int index = 1; index < strings.GetCount(); ++index) {
        source.CheckLastLine();
        source.BreakString();
        source.JumpTo(0, start.Y + index);
        InsertAtCaret(strings.Get(index));
    }
    SetSelection(TextRange(start, GetCurrentPosition()), slStream);
}

void TCustomRizoEdit::PasteColumn(const TStrings& strings)
{
    TCustomRizoEditSource& source = GetEditSource();
    const std::vector<TPoint> places = GetPointsDownwards(strings.GetCount());
    while (LineCount() <= places.back().Y) {
        PlaceCaret(GetTextEnd());
        source.BreakString();
    }
    // Upwards, because under word wrap several places may lie in one line.
    for (int index = strings.GetCount() - 1; index >= 0; --index) {
        PlaceCaret(places[index]);
        // Without srBeyondEol the caret stops at the end of a short line.
        const int missing = std::max(places[index].X - GetCurrentPosition().X, 0);
        if (const AnsiString text = strings.Get(index); !text.empty())
            InsertAtCaret(AnsiString(missing, ' ') + text);
    }
    const int right = GetCurrentPosition().X - (HasOption(eoReduceBlockSel) ? 0 : 1);
    PlaceCaret(places.back());
    SetSelection(TextRange(places.front(), {right, places.back().Y}), wordWrap_ ? slNone : slBlock);
}

std::vector<TPoint> TCustomRizoEdit::GetPointsDownwards(int count)
{
    // The update that is open may have changed the text since it was wrapped.
    if (wordWrap_)
        UpdateWordWrap(GetCurrentPosition().Y, MaxInt, false);
    const TPoint caret = GetCaretPos();
    std::vector<TPoint> points{GetCurrentPosition()};
    for (int index = 1; index < count; ++index)
        points.push_back(RowToTextPoint({caret.X, Offset(caret.Y, index)}));
    return points;
}
