// The text by offsets. They count the characters as they are stored, a tab as one, and a line break as two.
#include "editor/base/StringUtils.h"
#include "editor/control/CustomEdit.h"
#include "editor/control/LineText.h"

int TCustomRizoEdit::GetRealChar(int column, int line)
{
    return column == MaxInt ? MaxInt : GetEditSource().CharacterAt({column, line}).Index;
}

TPoint TCustomRizoEdit::GetTextEnd()
{
    const int lastLine = std::max(LineCount() - 1, 0);
    return {GetEditSource().GetLineWidth(lastLine), lastLine};
}

int TCustomRizoEdit::TextPointToPos(TPoint point)
{
    const TRizoStrings& lines = GetLines();
    int offset = 0;
    for (int line = 0; line < std::min(point.Y, lines.GetCount()); ++line)
        offset += Length(lines.GetStr(line)) + Length(kLineBreak);
    return offset + std::min(GetRealChar(std::max(point.X, 0), point.Y), Length(lines.GetStr(point.Y)));
}

TPoint TCustomRizoEdit::PosToTextPoint(int offset)
{
    const TRizoStrings& lines = GetLines();
    for (int line = 0; line < lines.GetCount(); ++line) {
        const int length = Length(lines.GetStr(line));
        if (offset <= length)
            return {GetEditSource().ColumnOf(std::max(offset, 0), line), line};
        offset -= length + Length(kLineBreak);
    }
    return GetTextEnd();
}

AnsiString TCustomRizoEdit::GetTextRange(int start, int end)
{
    start = std::max(start, 0);
    const TRizoStrings& lines = GetLines();
    AnsiString text;
    for (int line = 0; line < lines.GetCount() && Length(text) < end; ++line)
        text.append(line > 0 ? kLineBreak : "").append(lines.GetStr(line));
    return start < std::min(end, Length(text)) ? text.substr(start, end - start) : AnsiString{};
}

AnsiString TCustomRizoEdit::GetSelText()
{
    return Rizoutils::RemoveLastLineEnd(SelStrings.GetText());
}

void TCustomRizoEdit::SetSelText(std::string_view text)
{
    TStringList lines;
    SetTextWithLastBreak(lines, text);
    DeleteBlock();
    PasteStrings(lines, slStream);
}

int TCustomRizoEdit::GetSelStart()
{
    return TextPointToPos(HasSelection() ? selection_.Start() : GetCurrentPosition());
}

void TCustomRizoEdit::SetSelStart(int offset)
{
    SetSelType(slNone);
    SetCurrentPosition(PosToTextPoint(offset));
}

void TCustomRizoEdit::SetSelLength(int length)
{
    if (length == GetSelLength())
        return;
    const TPoint start = HasSelection() ? selection_.Start() : GetCurrentPosition();
    const TPoint end = PosToTextPoint(Offset(GetSelStart(), length));
    EnsureVisible(end);
    SetSelection(TextRange(start, end), slStream);
}
