// What each row of the window shows. Word wrap and folding exclude each other: with the one the wrap list knows, with
// the other the line store. Only an editor that has a window wraps.
#include "editor/control/CustomEdit.h"

using Rizowrap::cDefaultWrapDelta;

TRizoWrapList& TCustomRizoEdit::GetWrapList()
{
    if (!wrapList_) {
        wrapList_ = GetWrapListClass().Create();
        wrapList_->OnUpdate = {this, &TCustomRizoEdit::OnUpdateWordWrap};
    }
    return *wrapList_;
}

void TCustomRizoEdit::SetWordWrap(bool wrap)
{
    if (wrap == wordWrap_)
        return;
    const int topLine = std::min(GetTopLine(), std::max(LineCount() - 1, 0));
    wordWrap_ = wrap;
    caretAtRowEnd_ = false;
    GetWrapList().ClearList();
    UpdateInvisibleLines();
    UpdateLayout(topLine);
    SetSelType(selection_.Type);
}

void TCustomRizoEdit::UpdateInvisibleLines()
{
    SetSourceOptions(GetSourceOptions());
}

void TCustomRizoEdit::GetWrapLines(TStrings& strings)
{
    TStringList rows;
    for (int index = 0; index < LineCount() || (wordWrap_ && RowExists(index)); ++index) {
        const TTextRow row = wordWrap_ ? GetRow(index) : TTextRow{.Line = index};
        const AnsiString line = GetLines().Get(row.Line);
        rows.Add(std::string_view{line}.substr(std::min(row.Start, Length(line)), row.End - row.Start));
    }
    strings.Assign(rows);
}

bool TCustomRizoEdit::WrapsAtWindow() const
{
    return wordWrap_ && !NeedPages() && !HasOption(eoBreakWordsAtMargin);
}

int TCustomRizoEdit::GetWrapWidth(int row)
{
    if (HasOption(eoBreakWordsAtMargin))
        return GetPainter().GetOffsetFromChar(std::max(Margin.GetPosition(), 1));
    if (NeedPages())
        return Pages.PaperOfRow(row).GetPageRect(false, true).Width();
    return GetClientWidth() - GetLeftIndent();
}

bool TCustomRizoEdit::UpdateWordWrap(int first, int last, bool update)
{
    if (!HandleAllocated()) {
        GetWrapList().ClearList();
        return false;
    }
    const bool everything = first == 0 && last == MaxInt;
    bool rowsMoved = false;
    if (wordWrap_ || NeedStoreInfo())
        rowsMoved = WrapLines(std::clamp(first, 0, GetWrapList().GetLastLine() + 1), last);
    else
        GetWrapList().ClearList();
    if (update)
        WordWrapUpdated(everything);
    return rowsMoved;
}

bool TCustomRizoEdit::WrapLines(int first, int last)
{
    const CounterGuard wrapping{wrapping_};
    ParseStrings(first, last);

    TRizoWrapList& list = GetWrapList();
    const int firstRow = list.FirstRowOf(first);
    // In page layout, a row that is surely not above the top one.
    const int topRow = PageLayout() ? GetPainter().PixelToRow(windowLine_, 0) : windowLine_;
    const int rowsWanted = last == MaxInt ? Offset(topRow, cDefaultWrapDelta) - firstRow : MaxInt;
    GetPainter().InitWordWrap(GetWrapWidth(firstRow), GetEditSource().Delimiters);

    std::vector<TTextRow> rows;
    for (int line = first; line <= std::min(last, LineCount() - 1) && std::ssize(rows) <= rowsWanted; ++line)
        WrapLine(line, firstRow, rows);

    const int formerCount = list.GetCount();
    list.ReplaceLines(first, last, rows);
    const bool rowsMoved = list.GetCount() != formerCount;
    // They may have moved to a page of another width.
    if (rowsMoved && NeedPages())
        list.ClearLines(Offset(last, 1), MaxInt);
    return rowsMoved;
}

// Appends to `rows`, the first of which has the index `firstRow` in the whole text.
void TCustomRizoEdit::WrapLine(int line, int firstRow, std::vector<TTextRow>& rows)
{
    BeforeWrapString(line);
    const AnsiString text = GetLines().Get(line);
    for (TTextRow row{.Line = line, .End = 0}; !row.IsLast();) {
        if (NeedPages())
            GetPainter().InitWordWrap(GetWrapWidth(firstRow + std::ssize(rows)), GetEditSource().Delimiters);
        row.Start = row.End;
        row.End = wordWrap_ ? WordBreakProc(line, text, row.Start) : MaxInt;
        AddToWrapList(rows, text, row);
    }
}

int TCustomRizoEdit::WordBreakProc(int line, std::string_view text, int start)
{
    const int room = GetPainter().GetWrapLenForLine(line, text, start);
    return Rizowrap::FindRowEnd(text, start, room, GetEditSource().Delimiters);
}

void TCustomRizoEdit::AddToWrapList(std::vector<TTextRow>& rows, std::string_view /*text*/, const TTextRow& row)
{
    rows.push_back(row);
}

void TCustomRizoEdit::OnUpdateWordWrap(TObject* /*sender*/, int first, int last)
{
    if (first < LineCount() && wrapping_ == 0)
        UpdateWordWrap(first, last, false);
}

void TCustomRizoEdit::WordWrapUpdated(bool repaint)
{
    if (repaint)
        Invalidate();
    UpdateScrollBars();
    UpdateScrollPos();
}

// Past the end of a line the caret goes as far as a row could reach, and then on to the next line.
void TCustomRizoEdit::BeforeNavigate(TPoint& delta)
{
    if (wrapNavigating_ > 0)
        return;
    const TPoint caret = GetCurrentPosition();
    const TPoint target{Offset(caret.X, delta.X), Offset(caret.Y, delta.Y)};
    const TPoint place = TextToRowPoint(target, caretAtRowEnd_);
    if (!GetRow(place.Y).IsLast() || GetPainter().GetOffsetFromChar(place.X) < GetWrapWidth(place.Y))
        return;
    delta = target.Y >= LineCount() - 1 ? TPoint{0, delta.Y} : TPoint{-caret.X, delta.Y + 1};
}

int TCustomRizoEdit::GetVisibleLineIndex(int line)
{
    return InvisibleLines() && line != MaxInt ? GetLines().RealToVisibleLineIndex(line) : line;
}

int TCustomRizoEdit::GetRealLineIndex(int visibleIndex)
{
    if (!InvisibleLines())
        return visibleIndex;
    const TRizoStrings& lines = GetLines();
    return visibleIndex < lines.GetVisibleCount() ? lines.VisibleToRealLineIndex(visibleIndex)
                                                  : Offset(visibleIndex, lines.GetHiddenCount());
}

TTextRow TCustomRizoEdit::GetRow(int row)
{
    return wordWrap_ ? GetWrapList().GetRow(row) : TTextRow{.Line = GetRealLineIndex(std::max(row, 0))};
}

TPoint TCustomRizoEdit::TextToRowPoint(TPoint point, bool atRowEnd)
{
    return wordWrap_ ? GetWrapList().PointToWrapPoint(point, atRowEnd) : TPoint{point.X, GetVisibleLineIndex(point.Y)};
}

TPoint TCustomRizoEdit::RowToTextPoint(TPoint rowPoint, bool atRowEnd)
{
    const TTextRow row = GetRow(rowPoint.Y);
    return {std::min(Offset(std::max(rowPoint.X, 0), row.Start), Offset(row.End, atRowEnd ? 0 : -1)), row.Line};
}

int TCustomRizoEdit::UnwrappedLineCount()
{
    return wordWrap_ ? std::max(LineCount() - (GetWrapList().GetLastLine() + 1), 0) : 0;
}

int TCustomRizoEdit::WrapLineCount()
{
    return wordWrap_ ? GetWrapList().GetCount() + UnwrappedLineCount() : LineCount();
}

int TCustomRizoEdit::VisibleLineCount()
{
    const bool endMark = HasOption(eoPaintFormattingMarks) && GetFmtMark(fmEof) != 0;
    return WrapLineCount() - (InvisibleLines() ? GetLines().GetHiddenCount() : 0) + (endMark ? 1 : 0);
}
