// The messages of the system's edit and rich edit controls, so that other code can drive the editor like one of those.
#include "editor/control/CustomEdit.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

namespace {

CHARRANGE SelectedOffsets(TCustomRizoEdit& edit)
{
    if (!edit.HasSelection())
        return {};
    return {edit.TextPointToPos(edit.GetSelection().Start()), edit.TextPointToPos(edit.GetSelection().End())};
}

// An end of -1 is the end of the text. Programs written for the system's controls also send the two ends in either
// order, and a start of -1 to take the selection away.
LRESULT SelectOffsets(TCustomRizoEdit& edit, CHARRANGE range)
{
    if (range.cpMin < 0) {
        edit.SetSelType(slNone);
        return 0;
    }
    const auto [first, last] = std::minmax(range.cpMin, range.cpMax < 0 ? MaxInt : range.cpMax);
    edit.SetSelection(TextRange(edit.PosToTextPoint(first), edit.PosToTextPoint(last)), slStream);
    return edit.GetSelLength();
}

// These buffers come without a size: the sender answers for room for the text and a terminator.
LRESULT CopyOut(const AnsiString& text, char* buffer)
{
    if (buffer == nullptr)
        return 0;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return Length(text);
}

// This one begins with its size, and gets no terminator.
LRESULT CopyLine(const AnsiString& line, char* buffer)
{
    if (buffer == nullptr)
        return 0;
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof size);
    return static_cast<LRESULT>(line.copy(buffer, size));
}

} // namespace

std::optional<LRESULT> TCustomRizoEdit::HandleEditMessage(const TMessage& message)
{
    switch (message.Msg) {
    case WM_CUT: CutBlock(); return 0;
    case WM_COPY: CopyBlock(); return 0;
    case WM_PASTE: PasteBlock(); return 0;
    case EM_CANPASTE: return (message.WParam == 0 || message.WParam == CF_TEXT) && CanPaste();
    case EM_GETMODIFY: return GetModified();
    case EM_CANUNDO: return GetCanUndo();
    case EM_EMPTYUNDOBUFFER: ClearUndo(); return 0;
    case EM_UNDO:
    case WM_UNDO: {
        const bool available = GetCanUndo();
        Undo();
        return available;
    }
    case EM_LINESCROLL: ScrollBy(static_cast<int>(message.WParam), static_cast<int>(message.LParam)); return TRUE;
    case EM_GETFIRSTVISIBLELINE: return GetTopLine();
    case EM_POSFROMCHAR: return PointToLParam(TextToPixelPoint({LOWORD(message.LParam), HIWORD(message.LParam)}));
    default: break;
    }
    const auto result = HandleSelectionMessage(message);
    return result ? result : HandleTextMessage(message);
}

std::optional<LRESULT> TCustomRizoEdit::HandleSelectionMessage(const TMessage& message)
{
    auto* const range = reinterpret_cast<CHARRANGE*>(message.LParam);
    switch (message.Msg) {
    case EM_GETSEL: {
        const auto [start, end] = SelectedOffsets(*this);
        return std::max(start, end) > MAXWORD ? 0 : MAKELRESULT(start, end);
    }
    case EM_EXGETSEL:
        if (range != nullptr)
            *range = SelectedOffsets(*this);
        return 0;
    case EM_SETSEL: return SelectOffsets(*this, {static_cast<LONG>(message.WParam), static_cast<LONG>(message.LParam)});
    case EM_EXSETSEL: return range != nullptr ? SelectOffsets(*this, *range) : 0;
    case EM_GETSELTEXT: return HasSelection() ? CopyOut(GetSelText(), reinterpret_cast<char*>(message.LParam)) : 0;
    case EM_HIDESELECTION: SetHideSelection(message.WParam != 0); return 0;
    default: return std::nullopt;
    }
}

std::optional<LRESULT> TCustomRizoEdit::HandleTextMessage(const TMessage& message)
{
    const auto index = static_cast<int>(message.WParam);
    switch (message.Msg) {
    case EM_GETLINECOUNT: return LineCount();
    case EM_LINEINDEX: return TextPointToPos({0, index == -1 ? GetCurrentPosition().Y : index});
    case EM_LINEFROMCHAR: return PosToTextPoint(index).Y;
    case EM_EXLINEFROMCHAR: return PosToTextPoint(static_cast<int>(message.LParam)).Y;
    case EM_GETLINE: return CopyLine(GetLines().Get(index), reinterpret_cast<char*>(message.LParam));
    case EM_GETTEXTRANGE: {
        const auto* request = reinterpret_cast<const TEXTRANGEA*>(message.LParam);
        if (request == nullptr)
            return 0;
        const auto [start, end] = request->chrg;
        return CopyOut(GetTextRange(start, end < 0 ? MaxInt : end), request->lpstrText);
    }
    default: return std::nullopt;
    }
}
