// The caret of an edit source: where it may stand, and how it moves over tabs and line ends.
#include "editor/base/Numbers.h"
#include "editor/text/EditSource.h"

#include <algorithm>

TRealPos TCustomRizoEditSource::CharacterAt(TPoint point) const
{
    return HasOption(srUseTab) ? tabStops_.PosToRealPos(lines_.GetStr(point.Y), point.X) : TRealPos{point.X};
}

int TCustomRizoEditSource::ColumnOf(int index, int line) const
{
    return HasOption(srUseTab) ? tabStops_.IndexToColumn(lines_.GetStr(line), index) : index;
}

void TCustomRizoEditSource::Navigate(int dx, int dy)
{
    MoveCaret({SaturatedSum(caret_.X, dx), SaturatedSum(caret_.Y, dy)}, false);
}

void TCustomRizoEditSource::JumpTo(int x, int y)
{
    MoveCaret({x, y}, true);
}

void TCustomRizoEditSource::MoveLeft()
{
    if (caret_.X > 0)
        Navigate(-1 - (SkipsTabs() ? CharacterAt({caret_.X - 1, caret_.Y}).TabOffset : 0), 0);
    else if (HasOption(srMoveUpAtLineBegin) && caret_.Y > 0)
        JumpTo(MaxInt, caret_.Y - 1);
}

void TCustomRizoEditSource::MoveRightEx(bool throughTabs)
{
    if ((throughTabs || SkipsTabs()) && CharacterAt({caret_.X + 1, caret_.Y}).InsideTab()) {
        JumpToChar(tabStops_.Get(caret_.X));
    } else if (HasOption(srMoveDownAtLineEnd) && caret_.X >= GetLineWidth(caret_.Y)) {
        // Without a next line the caret stays, rather than fall back to the start of this one.
        if (Confine({0, caret_.Y + 1}).Y > caret_.Y)
            JumpTo(0, caret_.Y + 1);
    } else {
        Navigate(1, 0);
    }
}

bool TCustomRizoEditSource::SkipsTabs() const
{
    return !HasOption(srCursorThroughTabs) || HasOption(srAlwaysOnTabs);
}

int TCustomRizoEditSource::GetLastLine() const
{
    return std::max(lines_.GetCount() - 1, 0);
}

void TCustomRizoEditSource::KeepCaretInText()
{
    if (caret_.Y > GetLastLine())
        JumpTo(MaxInt, MaxInt);
}

// The nearest point that the options let the caret reach.
TPoint TCustomRizoEditSource::Confine(TPoint target) const
{
    const bool beyondEof = HasOption(srBeyondEof) && !usePages_ && target.Y != MaxInt;
    target.Y = std::clamp(target.Y, 0, beyondEof ? MaxInt : GetLastLine());
    const bool beyondEol = HasOption(srBeyondEol) && target.X != MaxInt;
    target.X = std::clamp(target.X, 0, beyondEol ? MaxInt : GetLineWidth(target.Y));
    return target;
}

TPoint TCustomRizoEditSource::ChooseTarget(TPoint wanted)
{
    TPoint target = Confine(wanted);
    if (target.X > GetLineWidth(target.Y)) {
        // An editor that wraps its lines has no room out there.
        TNotifyRecord record{.Operation = oprNavigate, .Pos = target - caret_};
        notifiers_.SendNotification(this, &record);
        target = Confine({SaturatedSum(caret_.X, record.Pos.X), SaturatedSum(caret_.Y, record.Pos.Y)});
    }
    if (const TRealPos at = CharacterAt(target); HasOption(srAlwaysOnTabs) && at.InsideTab()) {
        const int span = at.TabExtra + 1;
        target.X += (at.TabOffset > (span + 1) / 2 ? span : 0) - at.TabOffset;
    }
    return target;
}

void TCustomRizoEditSource::MoveCaret(TPoint wanted, bool jumping)
{
    const TPoint target = ChooseTarget(wanted);
    if (target == caret_)
        return;
    const SourceUpdate update{*this, oprNavigate};
    if (target.Y != caret_.Y)
        RemoveTrailSpaces(false);
    PlaceCaret(target);
    // The head that is found may be hidden itself, in a fold that then has to open too.
    for (int line = target.Y; jumping && !lines_.GetLineVisible(line);)
        line = lines_.ExpandPrev(line);
}

void TCustomRizoEditSource::PlaceCaret(TPoint position)
{
    if (position == caret_)
        return;
    if (!HasOption(srUndoOnlyChanges) || change_.Operation == oprInsert)
        AddUndoRecord(oprNavigate);
    caret_ = position;
}
