// Code completion. After a pause in typing the host is asked for a list of candidates, or else for a hint. While the
// list is open it has the keyboard, and passes on to the editor all that it has no use for.
#include "editor/control/CustomEdit.h"
#include "editor/widgets/RtfListBox.h"

#include <algorithm>

namespace {

constexpr WORD kListKeys[] = {VK_RETURN, VK_ESCAPE, VK_PRIOR, VK_NEXT, VK_UP, VK_DOWN};
// It ends the name that was being completed, and may well start the next.
constexpr char kMemberDot = '.';

} // namespace

void TCustomRizoEdit::ScheduleCompletion(char key)
{
    DisableAutoCompleteTimer();
    if (IsPopupListOpen() || (OnDisplayHint && IsPopupHintOpen()))
        return;
    completionStart_ = GetCurrentPosition();
    completionKey_ = key;
    EnableAutoCompleteTimer();
}

void TCustomRizoEdit::EnableAutoCompleteTimer()
{
    if (HandleAllocated())
        SetTimer(WindowHandle(), kAutoCompleteTimer, std::max(AutoCompletePause, 0), nullptr);
}

void TCustomRizoEdit::DisableAutoCompleteTimer()
{
    if (HandleAllocated())
        KillTimer(WindowHandle(), kAutoCompleteTimer);
}

void TCustomRizoEdit::DoCodeCompletion()
{
    const TPoint caret = GetCurrentPosition();
    if (caret.X != completionStart_.X && caret.Y != completionStart_.Y)
        return;
    const TWatched self{this};
    if (OnAutoComplete) {
        TStringList candidates;
        bool allowed = false;
        OnAutoComplete(this, candidates, completionKey_, allowed);
        if (!self)
            return;
        if (allowed && candidates.GetCount() > 0)
            return ShowPopupListBox(candidates, true);
    }
    AnsiString hint;
    bool allowed = false;
    OnDisplayHint(this, hint, completionKey_, allowed);
    if (self && allowed && !hint.empty())
        ShowPopupHint(hint, ClientToScreen(GetCaretPixel()) + TPoint{0, GetPainter().GetDefaultLineHeight()}, true);
}

void TCustomRizoEdit::PopupListBoxKeyDown(TObject* /*sender*/, WORD& key, TShiftState shift)
{
    if (std::ranges::find(kListKeys, key) != std::end(kListKeys))
        return;
    WORD pressed = std::exchange(key, 0);
    const TWatched self{this};
    if (pressed == VK_LEFT || pressed == VK_RIGHT || (pressed == VK_SPACE && !shift.Contains(ssCtrl)))
        HidePopupListBox();
    if (!self)
        return;

    if (pressed == VK_SPACE)
        keyHandled_ = true;
    else
        KeyDown(pressed, shift);
    if (self && IsPopupListOpen() && CaretHasLeftCompletion())
        HidePopupListBox();
    // The key's character is on its way to the list's window, and is lost with that.
    if (self && !IsPopupListOpen())
        keyHandled_ = false;
}

// A key's command may have replaced the list with one of templates, which has no start to leave.
bool TCustomRizoEdit::CaretHasLeftCompletion()
{
    const TPoint caret = GetCurrentPosition();
    return !templateMode_ && (caret.Y != completionStart_.Y || caret.X < completionStart_.X);
}

void TCustomRizoEdit::PopupListBoxKeyPress(TObject* /*sender*/, char& key)
{
    char typed = std::exchange(key, 0);
    const TWatched self{this};
    if (typed == kMemberDot)
        HidePopupListBox();
    if (self)
        KeyPress(typed);
    if (self && IsPopupListOpen())
        SelectBestCompletion();
}

// Of the items that hold what has been typed, the first of those that hold it nearest to their start.
void TCustomRizoEdit::SelectBestCompletion()
{
    const TPoint caret = GetCurrentPosition();
    AnsiString typed = AnsiUpperCase(GetLines().Get(caret.Y)).substr(0, caret.X);
    typed.erase(0, completionStart_.X);

    int best = -1;
    std::size_t bestPosition = AnsiString::npos;
    for (int index = 0; index < PopupWindow.Strings.GetCount() && bestPosition > 0; ++index) {
        if (const std::size_t position = AnsiUpperCase(PopupWindow.Strings[index]).find(typed);
            position < bestPosition) {
            best = index;
            bestPosition = position;
        }
    }
    if (best >= 0)
        PopupListBox().SetItemIndex(best);
}

void TCustomRizoEdit::InsertCompletion(AnsiString text)
{
    const TWatched self{this};
    BeforeInsertPopup(text);
    if (!self || GetReadOnly())
        return;
    const SourceUpdate update{GetEditSource(), oprInsert};
    const TPoint caret = GetCurrentPosition();
    const bool typedSince = caret.Y == completionStart_.Y && caret.X > completionStart_.X;
    DeleteBetween(completionStart_, typedSince ? caret : completionStart_);
    InsertAtCaret(text);
    SetSelType(slNone);
}
