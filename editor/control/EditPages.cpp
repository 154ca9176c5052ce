// The editor's side of its pages.
#include "editor/control/CustomEdit.h"

// The origin counts rows in one view and pixels in another, so the top line carries the place across.
void TCustomRizoEdit::SetPageType(TRizoPageType type)
{
    if (type == pageType_)
        return;
    const int topLine = GetTopLine();
    pageType_ = type;
    windowLine_ = windowChar_ = 0;
    UpdateLayout(topLine);
    if (PageLayout() && topLine > 0)
        SetWindowLine(TextToPixelPoint({0, topLine}).Y - GetTopRulerIndent());
    PageTypeChanged();
    GetEditSource().SetUsePages(NeedPages());
}

void TCustomRizoEdit::PageTypeChanged()
{
    if (IsActiveEditor())
        EnsureCaretVisible();
}

void TCustomRizoEdit::PageChanged(TRizoPage& /*page*/)
{
    UpdateLayout();
}

TRizoPage& TCustomRizoEdit::GetPageAt(TPoint point, bool byText)
{
    if (!NeedPages())
        return GetDefaultPage();
    return Pages.PageOfRow(byText ? TextToRowPoint(point).Y : GetRowAt(point.Y));
}
