#include "editor/control/SelStrings.h"

#include "editor/base/StringUtils.h"
#include "editor/control/CustomEdit.h"

int TRizoSelStrings::GetCount() const
{
    if (!edit_.HasSelection())
        return 0;
    const TRect rect = edit_.GetSelRect();
    return (rect.Bottom == MaxInt ? std::max(edit_.LineCount() - 1, rect.Top) : rect.Bottom) - rect.Top + 1;
}

AnsiString TRizoSelStrings::Get(int index) const
{
    const TRect rect = edit_.GetSelRect();
    const int line = Offset(rect.Top, index);
    const auto columns = edit_.GetSelBounds({.Line = line}, false);
    if (!columns)
        return {};

    const int start = std::max(edit_.GetRealChar(columns->Start, line), 0);
    const int end = std::max(edit_.GetRealChar(columns->End, line), start);
    const AnsiString& text = edit_.GetLines().GetStr(line);
    AnsiString part = text.substr(std::min(start, Length(text)), end - start);
    if (end != MaxInt && (edit_.GetSelType() == slBlock || rect.Top == rect.Bottom))
        Rizoutils::AddTrailSpaces(part, end - start);
    return part;
}

void TRizoSelStrings::Clear()
{
    if (!edit_.IsDestroying())
        edit_.DeleteBlock();
}
