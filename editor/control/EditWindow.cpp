// The editor's window. It may be made anew at any time, and all that hangs on it with it: bars, timers and caret.
#include "editor/control/CustomEdit.h"
#include "toolkit/controls/Screen.h"

namespace {

// A scroll bar that comes or goes resizes the client area, which may call for a change of the other bar.
constexpr int kMaxNestedResizes = 3;

} // namespace

void TCustomRizoEdit::SetBorderStyle(TBorderStyle style)
{
    if (Change(borderStyle_, style))
        RecreateWnd();
}

void TCustomRizoEdit::SetFlatScrollBars(bool flat)
{
    if (Change(flatScrollBars_, flat))
        RecreateWnd();
}

void TCustomRizoEdit::CreateParams(TCreateParams& params) const
{
    TCustomControl::CreateParams(params);
    params.ClassStyle = CS_DBLCLKS;
    params.Style |= WS_TABSTOP;
    if (borderStyle_ == bsSingle)
        AddBorder(params);
}

void TCustomRizoEdit::CreateWnd()
{
    TCustomControl::CreateWnd();
    if (flatScrollBars_)
        bars_.MakeFlat(GetHandle());
    clientSize_ = GetClientRect().Size();
    if (!UpdateLineNumbers(false))
        UpdateLayout();
}

void TCustomRizoEdit::DestroyWnd()
{
    DisableSelTimer();
    DisableAutoCompleteTimer();
    TCustomControl::DestroyWnd();
    // The caret has gone with the window.
    caretSize_ = {};
}

void TCustomRizoEdit::SetBounds(int left, int top, int width, int height)
{
    TCustomControl::SetBounds(left, top, width, height);
    ClientSizeChanged();
}

void TCustomRizoEdit::ClientSizeChanged()
{
    if (!HandleAllocated() || IsDestroying() || resizing_ >= kMaxNestedResizes)
        return;
    const TSize former = std::exchange(clientSize_, GetClientRect().Size());
    if (clientSize_ == former)
        return;

    const CounterGuard resizing{resizing_};
    if (clientSize_.Width != former.Width && WrapsAtWindow()) {
        UpdateLayout();
    } else {
        CheckWindowLine(true);
        WordWrapUpdated(false);
        PaintBackground();
        UpdateRulers();
    }
    UpdateLineNumbers(false);
}

void TCustomRizoEdit::WndProc(TMessage& message)
{
    auto result = HandleWindowMessage(message);
    if (!result)
        result = HandleEditMessage(message);
    if (result) {
        message.Result = *result;
        return;
    }

    const TWatched<TCustomRizoEdit> self{this};
    TCustomControl::WndProc(message);
    if (!self)
        return;
    switch (message.Msg) {
    case WM_SETFOCUS: DoSetFocus(); break;
    case WM_KILLFOCUS: DoKillFocus(); break;
    case WM_SIZE: ClientSizeChanged(); break;
    default: break;
    }
}

std::optional<LRESULT> TCustomRizoEdit::HandleWindowMessage(const TMessage& message)
{
    bool handled = true;
    switch (message.Msg) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (WantTabs ? DLGC_WANTTAB : 0) | (WantReturns ? DLGC_WANTALLKEYS : 0);
    case WM_ERASEBKGND: break;
    case WM_HSCROLL: HandleScroll(SB_HORZ, LOWORD(message.WParam)); break;
    case WM_VSCROLL: HandleScroll(SB_VERT, LOWORD(message.WParam)); break;
    case WM_MOUSEWHEEL: MouseWheel(GET_WHEEL_DELTA_WPARAM(message.WParam)); break;
    case WM_TIMER: handled = HandleTimer(message.WParam); break;
    case WM_SETCURSOR:
        handled = reinterpret_cast<HWND>(message.WParam) == WindowHandle() && LOWORD(message.LParam) == HTCLIENT &&
                  DoSetCursor();
        break;
    case WM_DESTROY: bars_.MakePlain(); [[fallthrough]];
    default: handled = false;
    }
    return handled ? std::optional<LRESULT>{TRUE} : std::nullopt;
}

// The message has only 16 bits for the thumb's position.
void TCustomRizoEdit::HandleScroll(int bar, int code)
{
    if (bar == SB_HORZ) {
        DoHScroll(code, GetScrollPos(bar));
        return;
    }
    const TWatched<TCustomRizoEdit> self{this};
    DoVScroll(code, GetScrollPos(bar));
    if (self)
        ProcessVScroll(code, -1);
}

bool TCustomRizoEdit::HandleTimer(UINT_PTR timer)
{
    if (timer == kSelTimer) {
        MouseSelect();
    } else if (timer == kAutoCompleteTimer) {
        DisableAutoCompleteTimer();
        DoCodeCompletion();
    }
    return timer == kSelTimer || timer == kAutoCompleteTimer;
}

// The second key of a chord, and keys with Alt, are the key map's before they are a menu's or a dialog's.
bool TCustomRizoEdit::PreviewKey(const MSG& message)
{
    if (message.message == WM_SYSKEYDOWN || (message.message == WM_KEYDOWN && keyState_ != ksBase)) {
        const TWatched<TCustomRizoEdit> self{this};
        auto key = static_cast<WORD>(message.wParam);
        KeyDown(key, KeyboardShiftState());
        if (key == 0 || !self)
            return true;
    }
    return TCustomControl::PreviewKey(message);
}

// The arrow shows beside the text, and over a selection, which can be dragged.
bool TCustomRizoEdit::DoSetCursor()
{
    if (Screen().GetCursor() != crDefault)
        return false;
    const TPoint mouse = ScreenToClient(Screen().GetMousePosition());
    const TRect text = PageLayout() ? GetPageAt(mouse, false).PageRect() : TRect{GetLeftIndent(), 0, MaxInt, 0};
    const TPoint point = PixelToTextPoint(mouse);
    const bool besideText = mouse.X < text.Left || mouse.X > text.Right;
    if (!besideText && !(InsideBlock(point) && (point.Y < LineCount() || HasOption(srBeyondEol))))
        return false;
    ::SetCursor(Screen().CursorHandle(crArrow));
    return true;
}

void TCustomRizoEdit::DoSetFocus()
{
    GetEditSource().ActiveEditor = this;
    UpdateCaretMode();
    InvalidateForFocus();
}

void TCustomRizoEdit::DoKillFocus()
{
    DestroyCaret();
    InvalidateForFocus();
}

void TCustomRizoEdit::InvalidateForFocus()
{
    if (LineDivider.GetOptions().Contains(ldHighlightCurrentLine))
        Invalidate();
    else if (hideSelection_ || Colors.SelectionShowsFocus())
        InvalidateSelection(selection_.Rect, selection_.Type);
}

void TCustomRizoEdit::DoEnter()
{
    GetEditSource().SetFocused(true);
    TCustomControl::DoEnter();
}

void TCustomRizoEdit::DoExit()
{
    GetEditSource().SetFocused(false);
    TCustomControl::DoExit();
}

void TCustomRizoEdit::MouseLeave()
{
    HidePopupHint();
    OnMouseLeave(this);
}
