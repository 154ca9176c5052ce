// The commands that move the caret or the window. Every move of the caret makes the editor forget the column and the
// page point that it was keeping to, so the moves that go on keeping to them put them back afterwards.
#include "editor/base/StringUtils.h"
#include "editor/control/CustomEdit.h"
#include "editor/control/LineText.h"

void TCustomRizoEdit::Navigate(TRizoCommand command)
{
    CheckIncrementalSearch();
    if (ScrollByCommand(command))
        return;
    switch (command) {
    case cmdUp: WrapNavigate(0, -1); break;
    case cmdDown: WrapNavigate(0, 1); break;
    case cmdPageUp:
    case cmdPageDown: PageUpOrDown(command == cmdPageUp); break;
    case cmdWindowTop:
    case cmdWindowBottom: MoveToWindowEdge(command == cmdWindowTop); break;
    case cmdCenterLine: CenterCurrentLine(false); break;
    case cmdBlockBegin:
    case cmdBlockEnd:
        if (HasSelection())
            PlaceCaret(command == cmdBlockBegin ? selection_.Start() : selection_.End());
        break;
    default: MoveAlongText(command);
    }
}

void TCustomRizoEdit::SelectByMove(TRizoSelType type, TRizoCommand command)
{
    const auto move = [&] { Navigate(command); };
    SelectBlock(GetSelType(), type, GetCurrentPosition(), move, caretAtRowEnd_);
}

// With no caret to move, the arrows scroll too.
bool TCustomRizoEdit::ScrollByCommand(TRizoCommand command)
{
    if (command == cmdScrollUp || (hideCaret_ && command == cmdUp))
        DoVScroll(SB_LINEUP, 0);
    else if (command == cmdScrollDown || (hideCaret_ && command == cmdDown))
        DoVScroll(SB_LINEDOWN, 0);
    else if (hideCaret_ && (command == cmdLeft || command == cmdWordLeft))
        DoHScroll(SB_LINELEFT, 0);
    else if (hideCaret_ && (command == cmdRight || command == cmdWordRight))
        DoHScroll(SB_LINERIGHT, 0);
    else
        return false;
    return true;
}

void TCustomRizoEdit::MoveAlongText(TRizoCommand command)
{
    TCustomRizoEditSource& source = GetEditSource();
    const auto [x, y] = GetCurrentPosition();
    const AnsiString line = GetLines().Get(y);
    // These end a run of vertical moves even where they leave the caret as it is.
    const auto kept = std::exchange(keptColumn_, std::nullopt);
    switch (command) {
    case cmdLeft: source.MoveLeft(); break;
    case cmdRight: source.MoveRight(); break;
    case cmdWordLeft:
        if (const auto start = WordLeftOf(line, x, source.Delimiters); start || y == 0)
            source.JumpToChar(start.value_or(0));
        else
            source.JumpTo(MaxInt, y - 1);
        break;
    case cmdWordRight:
        if (x < Length(line))
            source.JumpToChar(WordRightOf(line, x, source.Delimiters));
        else if (y + 1 < LineCount())
            source.JumpTo(0, y + 1);
        break;
    case cmdNextWordStart: PlaceCaret({NextWordStart(line, x), y}); break;
    case cmdLineStart:
        if (hideCaret_)
            SetWindowChar(0);
        source.JumpToChar(GetCaretRow().Start);
        break;
    case cmdLineEnd: MoveToRowEnd(); break;
    case cmdTextStart: source.JumpTo(0, 0); break;
    case cmdTextEnd: source.SetCurrentPosition(GetTextEnd()); break;
    default: keptColumn_ = kept;
    }
}

void TCustomRizoEdit::MoveToRowEnd()
{
    const int rowEnd = GetCaretRow().End;
    const int end = std::min(GetLineEnd(GetCurrentPosition().Y), rowEnd);
    const CounterGuard keepSideOfCut{mousePosLock_};
    caretAtRowEnd_ = end == rowEnd;
    GetEditSource().JumpToChar(end);
}

void TCustomRizoEdit::WrapNavigate(int dx, int dy)
{
    if (!wordWrap_ && !HasOption(eoKeepColumn) && !InvisibleLines()) {
        GetEditSource().Navigate(dx, dy);
        return;
    }
    const TPoint from = GetCaretPos();
    const int row = ConfineRow(Offset(from.Y, dy));
    if (dx != 0) {
        keptColumn_.reset();
        const TTextRow target = GetRow(row);
        SetCurrentPosition({Offset(target.Start + from.X, dx), target.Line});
    } else if (row != from.Y) {
        const int x = keptColumn_.value_or(Offset(GetCaretPixel().X, GetSidewaysScroll()));
        PlaceCaret(PixelToTextChar(row, x - GetSidewaysScroll()));
        keptColumn_ = x;
    }
}

void TCustomRizoEdit::PageUpOrDown(bool up)
{
    // A place outside the window can't be kept.
    if (!pagePoint_) {
        EnsureCaretVisible();
        pagePoint_ = GetCaretPixel() + TPoint{GetSidewaysScroll(), 0};
    }
    const TPoint place = *pagePoint_;
    const auto column = keptColumn_;
    const int page =
        std::max(PageLayout() ? GetClientHeight() - GetPainter().GetDefaultLineHeight() : ScrollPageSize().Y - 1, 1);
    const int top = Offset(windowLine_, up ? -page : page);

    SetWindowLine(top);
    // Where the window stops short of that, the caret still goes the whole way.
    const int row = top < 0 ? 0 : ConfineRow(Offset(GetRowAt(place.Y), top - windowLine_));
    if (top < 0 && !wordWrap_)
        GetEditSource().JumpToLine(0);
    else
        PlaceCaret(PixelToTextChar(row, place.X - GetSidewaysScroll()));
    EnsureCaretVisible();

    keptColumn_ = column;
    pagePoint_ = top < 0 ? std::nullopt : std::optional{place};
}

void TCustomRizoEdit::MoveToWindowEdge(bool top)
{
    if (PageLayout()) {
        PlaceCaret(PixelToTextChar(ConfineRow(GetRowAt(top ? 0 : GetClientHeight())), 0));
        return;
    }
    const int row = ConfineRow(Offset(windowLine_, top ? 0 : std::max(ScrollPageSize().Y - 1, 0)));
    PlaceCaret(RowToTextPoint({wordWrap_ ? 0 : GetCurrentPosition().X, row}));
}

void TCustomRizoEdit::PlaceCaret(TPoint point)
{
    const CounterGuard exact{wrapNavigating_};
    SetCurrentPosition(point);
}

int TCustomRizoEdit::ConfineRow(int row)
{
    if (row <= 0 || RowExists(row) || (HasOption(srBeyondEof) && !NeedPages()))
        return std::max(row, 0);
    // Asking for a row that does not exist has wrapped the text to its end.
    return std::max((InvisibleLines() ? GetLines().GetVisibleCount() : WrapLineCount()) - 1, 0);
}

int TCustomRizoEdit::GetSidewaysScroll()
{
    return PageLayout() ? windowChar_ : GetPainter().GetOffsetFromChar(windowChar_);
}

int TCustomRizoEdit::GetLineEnd(int line)
{
    const AnsiString text = GetLines().Get(line);
    return Length(HasOption(srLeaveTrailSpaces) ? text : Rizoutils::TrimRightEx(text));
}
