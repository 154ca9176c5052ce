// The clipboard. It gets plain text only; that the text was a column is remembered here for as long as this program
// owns the clipboard.
#include "editor/control/CustomEdit.h"
#include "editor/control/LineText.h"
#include "toolkit/controls/Application.h"
#include "toolkit/system/Clipboard.h"

namespace {

TClipboard Clipboard()
{
    return TClipboard{Application().GetHandle()};
}

} // namespace

bool TCustomRizoEdit::CanPaste() const
{
    return TClipboard::HasFormat(CF_TEXT);
}

bool TCustomRizoEdit::WriteToClipboard(UINT format, std::string_view data)
{
    return Clipboard().Write(format, data);
}

int TCustomRizoEdit::ReadFromClipboard(UINT format, TStream& stream)
{
    const AnsiString data = Clipboard().Read(format);
    stream.WriteText(data);
    return Length(data);
}

bool TCustomRizoEdit::CopyBlock()
{
    if (!HasSelection()) {
        if (HasOption(eoForceCutCopy))
            Clipboard().Clear();
        return false;
    }
    if (!Clipboard().SetText(GetSelText()))
        return false;
    ClipboardSelType = GetSelType();
    return true;
}

void TCustomRizoEdit::CutBlock()
{
    if (CopyBlock())
        DeleteBlock();
}

void TCustomRizoEdit::PasteBlock()
{
    if (GetReadOnly())
        return;
    if (GetClipboardOwner() != Application().GetHandle())
        ClipboardSelType = slStream;
    TStringList lines;
    FillStringsFromClipboard(lines);
    DoPaste(lines);
    // The selection is not given up for nothing.
    if (lines.GetCount() == 0)
        return;

    if (NeedDeleteBlock())
        DeleteBlock();
    const SourceUpdate update{GetEditSource(), oprInsert};
    PasteStrings(lines, ClipboardSelType);
    if (!HasOption(eoPersistentBlocks))
        SetSelType(slNone);
}

void TCustomRizoEdit::FillStringsFromClipboard(TStrings& strings)
{
    SetTextWithLastBreak(strings, CanPaste() ? Clipboard().GetText() : AnsiString{});
}
