// The hint and the list that an editor opens beside the caret. The list lives in the editor, hidden, and is lent to
// the popup window while it is open.
#include "editor/control/CustomEdit.h"
#include "editor/widgets/Hint.h"
#include "editor/widgets/Popup.h"
#include "editor/widgets/RtfListBox.h"
#include "toolkit/controls/Screen.h"

TRizoHint& TCustomRizoEdit::PopupHint()
{
    if (!popupHint_)
        popupHint_ = CreateOwned<TRizoHint>();
    return *popupHint_;
}

TRizoListBox& TCustomRizoEdit::PopupListBox()
{
    if (!popupListBox_) {
        popupListBox_ = CreateOwned<TRizoListBox>();
        popupListBox_->Hide();
        popupListBox_->SetBounds(0, 0, PopupWindow.Width, PopupWindow.Height);
        popupListBox_->SetParent(this);
    }
    return *popupListBox_;
}

bool TCustomRizoEdit::IsPopupHintOpen() const
{
    return popupHint_ && popupHint_->GetVisible();
}

bool TCustomRizoEdit::IsPopupListOpen() const
{
    const auto* popup = popupListBox_ ? dynamic_cast<const TRizoPopup*>(popupListBox_->GetParent()) : nullptr;
    return popup != nullptr && !popup->IsClosed();
}

void TCustomRizoEdit::ShowPopupHint(std::string_view text, TPoint screenPoint, bool autoHide)
{
    PopupHint().AutoHide = autoHide;
    // A flat bar shows its thumb's new place only when it is told the position again.
    if (bars_.AreFlat() && HasScrollBar(SB_VERT))
        SetScrollPos(SB_VERT, GetScrollPos(SB_VERT));
    PopupHint().ActivateHintAtPos(screenPoint, text);
}

void TCustomRizoEdit::HidePopupHint()
{
    if (IsPopupHintOpen())
        popupHint_->CancelHint();
}

void TCustomRizoEdit::ShowPopupListBoxEx(const TStrings& strings, bool hookKeys, bool rememberPos)
{
    HidePopupListBox();
    templateMode_ = false;
    if (rememberPos)
        completionStart_ = GetCurrentPosition();
    if (&strings != &PopupWindow.Strings)
        PopupWindow.Strings.Assign(strings);
    if (PopupWindow.Strings.GetCount() == 0)
        return;

    FillPopupListBox();
    TRizoListBox& list = PopupListBox();
    list.OnKeyDown = hookKeys ? TKeyEvent{this, &TCustomRizoEdit::PopupListBoxKeyDown} : nullptr;
    list.OnKeyPress = hookKeys ? TKeyPressEvent{this, &TCustomRizoEdit::PopupListBoxKeyPress} : nullptr;
    list.OnKeyUp = [this](TObject*, WORD&, TShiftState) { keyHandled_ = false; };
    const TPoint corner = PlacePopupListBox(list.GetBoundsRect().Size());
    Rizopopup::PopupControl(list, *this, corner.X, corner.Y, PopupWindow.SizeAble,
                            {this, &TCustomRizoEdit::PopupCallBack});
}

void TCustomRizoEdit::HidePopupListBox()
{
    Rizopopup::ClosePopupWindow(false);
}

void TCustomRizoEdit::FillPopupListBox()
{
    TRizoListBox& list = PopupListBox();
    const TStringList& strings = PopupWindow.Strings;
    list.Hide();
    list.Clear();
    for (int index = 0; index < strings.GetCount(); ++index)
        list.AddRtfString(strings[index]);

    TSize size{PopupWindow.Width, PopupWindow.Height};
    if (PopupWindow.AdjustSize) {
        const int itemsHeight = strings.GetCount() * list.GetItemHeight();
        const int scrollBar = itemsHeight > size.Height ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        size = {std::min(list.AdjustColumns() + scrollBar, Screen().GetWidth()), std::min(itemsHeight, size.Height)};
    }
    list.SetBounds(0, 0, size.Width, size.Height);
}

// Below the caret and to its right, or on the other side where the screen has no room. In client coordinates.
TPoint TCustomRizoEdit::PlacePopupListBox(TSize size)
{
    const TPoint caret = ClientToScreen(GetCaretPixel());
    const int below = caret.Y + GetPainter().GetDefaultLineHeight();
    const TRect screen = Screen().WorkAreaAround({caret.X, caret.Y, caret.X + 1, below});
    const int x = caret.X + size.Width > screen.Right ? caret.X - size.Width : caret.X;
    const int y = below + size.Height > screen.Bottom ? caret.Y - size.Height : below;
    return ScreenToClient(MovedInto(TRect::FromBounds(x, y, size.Width, size.Height), screen).TopLeft());
}

void TCustomRizoEdit::PopupCallBack(TObject* /*sender*/)
{
    const bool templates = std::exchange(templateMode_, false);
    const int chosen = PopupListBox().GetItemIndex();
    if (chosen < 0 || chosen >= PopupWindow.Strings.GetCount())
        return;
    if (!templates)
        return InsertCompletion(PopupWindow.Strings[chosen]);
    // Looked up and not dereferenced: the template may have been deleted while the list was open.
    for (const TRizoCodeTemplate& candidate : CodeTemplates) {
        if (&candidate == PopupWindow.Strings.GetObjectAt(chosen))
            return InsertTemplate(candidate.GetIndex());
    }
}
