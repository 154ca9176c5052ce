// The mouse in the text: a press places the caret and then either selects or drags the selection.
//
// While the button is held, every move and every tick of a timer takes the caret to the text under the mouse. Outside
// the window that scrolls, which brings new text under the mouse for the next tick.
#include "editor/control/CustomEdit.h"
#include "toolkit/controls/Screen.h"

namespace {

constexpr UINT kSelTimerInterval = 30; // milliseconds

} // namespace

void TCustomRizoEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const TWatched self{this};
    TCustomControl::MouseDown(button, shift, x, y);
    if (!self)
        return;
    DisableAutoCompleteTimer();
    if (button != mbMiddle)
        DisableSelTimer();

    // Asked first: placing the caret may scroll other text under the mouse.
    const TPoint pixel{x, y};
    mouse_.Pixel = pixel;
    pressedOnUrl_ = UrlAtPoint(pixel);
    pressedOnGutter_ = MouseOnGutter(pixel);
    const TMouseTrack fromOldCaret{seSel, GetCurrentPosition(), caretAtRowEnd_};
    SetFocus();
    if (self && CanFocus() && (button != mbRight || HasOption(eoMoveOnRightClick)))
        SetPosByMouse(pixel);
    if (!self || button != mbLeft || !NeedSelection())
        return;

    if (!shift.Contains(ssDouble))
        StartTracking(pixel, shift, fromOldCaret);
    else if (!pressedOnGutter_)
        MarkLineOrWord();
}

void TCustomRizoEdit::StartTracking(TPoint pixel, TShiftState shift, const TMouseTrack& fromOldCaret)
{
    const bool onBlock = InsideBlock(GetCurrentPosition()) && HasOption(eoEnableDragging) && !GetReadOnly();
    if (onBlock && shift.Contains(ssShift)) {
        // The toolkit's drag begins with a release of the button, which is neither a click nor the selection's end.
        mouse_.SelState = seWord;
        pressedOnUrl_ = pressedOnGutter_ = false;
        BeginDrag(false);
        return;
    }

    const bool extending = shift.Contains(ssShift);
    mouse_ = extending ? fromOldCaret : TMouseTrack{onBlock ? seDrag : seSel, GetCurrentPosition(), caretAtRowEnd_};
    mouse_.Pixel = pixel;
    mouse_.AltHeld = shift.Contains(ssAlt);
    EnableSelTimer();
    if (extending) {
        mouse_.MoveTo(GetCurrentPosition());
        SelectToMouse();
    } else if (!onBlock) {
        SetSelType(slNone);
    }
}

void TCustomRizoEdit::MarkLineOrWord()
{
    mouse_.SelState = seWord;
    if (HasOption(eoDblClickLine))
        SelectLine();
    else
        MarkWord();
}

void TCustomRizoEdit::MouseMove(TShiftState shift, int x, int y)
{
    const TWatched self{this};
    TCustomControl::MouseMove(shift, x, y);
    if (!self)
        return;
    ShowLinkCursor(!mouse_.IsHeld() && UrlAtPoint({x, y}));
    if (shift.Contains(ssLeft)) {
        mouse_.Moved |= Change(mouse_.Pixel, TPoint{x, y});
        mouse_.AltHeld = shift.Contains(ssAlt);
        MouseSelect();
    }
}

void TCustomRizoEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    const TWatched self{this};
    TCustomControl::MouseUp(button, shift, x, y);
    if (!self)
        return;
    const TPoint pixel{x, y};
    const bool onUrl = std::exchange(pressedOnUrl_, false) && button == mbLeft;
    const bool onGutter = std::exchange(pressedOnGutter_, false);
    if (button == mbLeft)
        FinishTracking(shift);

    if (self && onUrl && UrlAtPoint(pixel)) {
        ProcessUrl(PixelToTextPoint(pixel));
    } else if (self && onGutter && MouseOnGutter(pixel)) {
        const int line = PixelToTextPoint(pixel).Y;
        GutterClick(line, GetGutterImageIndex(pixel, line));
    }
}

void TCustomRizoEdit::FinishTracking(TShiftState shift)
{
    const TRizoSelState state = mouse_.SelState;
    DisableSelTimer();
    mouse_.SelState = seNone;
    const bool keepSelection = state == seWord || (state == seSel && IsValidBlockPos(GetCurrentPosition())) ||
                               (state == seDrag && MoveBlock(!shift.Contains(ssCtrl)));
    if (!keepSelection)
        SetSelType(slNone);
}

void TCustomRizoEdit::EnableSelTimer()
{
    if (HandleAllocated())
        SetTimer(WindowHandle(), kSelTimer, kSelTimerInterval, nullptr);
}

void TCustomRizoEdit::DisableSelTimer()
{
    if (HandleAllocated())
        KillTimer(WindowHandle(), kSelTimer);
    if (mouse_.IsHeld()) {
        mouse_.SelState = seNone;
        Screen().SetCursor(crDefault);
    }
}

bool TCustomRizoEdit::CheckEndOfLine(TPoint pixel)
{
    return PixelToTextPoint(pixel, true) != PixelToTextPoint(pixel, false);
}

TPoint TCustomRizoEdit::MouseToTextPoint(TPoint pixel)
{
    TPoint point = PixelToTextPoint(pixel, true);
    // The source would take its last line, and open the fold that hides it.
    if (point.Y >= LineCount() && InvisibleLines() && !HasOption(srBeyondEof))
        point.Y = GetRow(GetLines().GetVisibleCount() - 1).Line;
    return point;
}

void TCustomRizoEdit::SetPosByMouse(TPoint pixel)
{
    PlaceCaretByMouse(MouseToTextPoint(pixel), CheckEndOfLine(pixel));
}

// The selection stays: whether it is dropped, extended or dragged is decided afterwards.
void TCustomRizoEdit::PlaceCaretByMouse(TPoint point, bool atRowEnd)
{
    const CounterGuard keepSelection{blockOpCount_};
    const CounterGuard keepRowEnd{mousePosLock_};
    caretAtRowEnd_ = atRowEnd;
    SetCurrentPosition(point);
    // The side of a cut may be all that has changed.
    UpdateCaret();
}

void TCustomRizoEdit::MouseSelect()
{
    if (!mouse_.IsHeld())
        return;
    // Another window has taken the mouse, and the release may never come. If it does, it is to change nothing.
    if (!GetMouseCapture()) {
        DisableSelTimer();
        mouse_.SelState = seWord;
        return;
    }

    if (!mouse_.Moved || !mouse_.MoveTo(MouseToTextPoint(mouse_.Pixel)))
        return;
    if (mouse_.SelState == seSel) {
        caretAtRowEnd_ = CheckEndOfLine(mouse_.Pixel);
        SelectToMouse();
    } else {
        SetPosByMouse(mouse_.Pixel);
        Screen().SetCursor(InsideBlock(GetCurrentPosition()) ? crNoDrop : DragCursor);
    }
}

TRizoSelType TCustomRizoEdit::GetMouseSelType()
{
    TRizoSelType type = mouse_.AltHeld ? slBlock : slStream;
    CheckSelType(type);
    return type;
}

void TCustomRizoEdit::SelectToMouse()
{
    // The keyboard works while the button is held, and may have taken the anchor's line away.
    if (mouse_.Anchor.Y >= LineCount() && !HasOption(srBeyondEof))
        mouse_.Anchor = GetTextEnd();
    if (SelectsByWords())
        mouse_.WidenAnchor(GetEditSource());

    const CounterGuard keepSelection{blockOpCount_};
    const CounterGuard keepRowEnd{mousePosLock_};
    const SourceUpdate update{GetEditSource(), oprOther};
    const auto move = [this] { MoveProc(); };
    SelectBlock(slNone, GetMouseSelType(), mouse_.Anchor, move, mouse_.AnchorAtRowEnd);
    // The caret may be there already, and the new selection has to be reported all the same.
    GetEditSource().IncludeState(csPositionChanged);
}

void TCustomRizoEdit::MoveProc()
{
    const auto wordEdge = SelectsByWords() ? mouse_.FindWordEdge(GetEditSource()) : std::nullopt;
    PlaceCaretByMouse(wordEdge.value_or(mouse_.GetPoint()), caretAtRowEnd_);
}

bool TCustomRizoEdit::MoveBlock(bool move)
{
    TPoint target = GetCurrentPosition();
    if (GetReadOnly() || !HasSelection() || InsideBlock(target))
        return false;
    const TRizoSelType type = GetSelType();
    TStringList block;
    block.Assign(SelStrings);

    const CounterGuard keepSelection{blockOpCount_};
    // One update is one step of undo.
    const SourceUpdate update{GetEditSource(), oprInsertBlock};
    if (move) {
        const ValueGuard track{trackedPoints_[0], &target};
        DeleteBlock();
        PlaceCaret(target);
    }
    PasteStrings(block, type);
    return true;
}
