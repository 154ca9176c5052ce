#include "editor/control/PaintPass.h"

#include "editor/control/CustomEdit.h"
#include "editor/control/GutterPainter.h"
#include "editor/control/Patterns.h"
#include "editor/widgets/Drawing.h"

namespace {

// How far a sheet's frame and its shadow reach beyond it.
constexpr int kFrameWidth = 2;
constexpr int kPageNumberInset = 2;

} // namespace

TPaintPass::TPaintPass(TCustomRizoEdit& edit, TCanvas& canvas, const TRect& area, bool transparent)
    : edit_{edit}, canvas_{canvas}, area_{area}, transparent_{transparent}
{}

void TPaintPass::PaintPages()
{
    const TRect reach = area_.Inflated(0, edit_.PageLayout() ? kFrameWidth : 0);
    std::vector<const TRizoPage*> pages;
    for (const TRizoPage* page = &edit_.GetPageAt(reach.TopLeft(), false);
         page != nullptr && page->GetPageTop() < reach.Bottom; page = edit_.Pages.PageAfter(*page)) {
        pages.push_back(page);
        PaintPage(*page);
    }
    if (edit_.PageLayout())
        PaintDesk(pages);
}

void TPaintPass::PaintDesk(const std::vector<const TRizoPage*>& pages)
{
    TRect band{area_.Left, area_.Top, area_.Right, area_.Top};
    for (const TRizoPage* page : pages) {
        const TRect sheet = page->PageOuterRect(false);
        band.Top = std::exchange(band.Bottom, sheet.Bottom);
        PaintBoundsRect(band, sheet, edit_.GetBorderColor());
    }
    PaintBoundsRect({area_.Left, band.Bottom, area_.Right, area_.Bottom}, {}, edit_.GetBorderColor());

    for (const TRizoPage* page : pages) {
        const TRect frame = page->PageOuterRect(true);
        canvas_.Frame3D(frame, clBlack, clBlack);
        PaintBoundsRect({frame.Left + kFrameWidth, frame.Top + kFrameWidth, frame.Right + 1, frame.Bottom + 1}, frame,
                        clBlack);
    }
}

void TPaintPass::PaintBoundsRect(const TRect& outer, const TRect& inner, TColor color)
{
    Rizocontrols::PaintBoundingRect(canvas_, outer.Intersection(area_), inner, color);
}

// The page's rows, with their gutter.
TRect TPaintPass::GetBody(const TRizoPage& page) const
{
    const TRect text = page.PageRect();
    const int rowsHeight = edit_.GetPainter().TextToPixelPoint({0, page.GetEndRow()}, page.GetFirstRow()).Y;
    const int bottom = Offset(rowsHeight, text.Top);
    if (!edit_.PageLayout())
        return {edit_.GetLeftRulerIndent(), text.Top, MaxInt, edit_.Pages.PageAfter(page) != nullptr ? bottom : MaxInt};
    const TRect body{text.Left - edit_.GetLeftIndent(), text.Top, text.Right, std::min(bottom, text.Bottom)};
    return body.Intersection(page.PageOuterRect(false));
}

std::unique_ptr<TCustomPainterRecord> TPaintPass::InitPainter(const TRizoPage& page, const TRect& body) const
{
    auto record = edit_.GetPainter().GetPainterRecordClass().Create();
    const TRect clip = body.Intersection(area_);
    const TSpan gutter = edit_.GetGutterSpan(page);
    record->ClipRect = clip;
    record->PaintRect = {std::max(clip.Left, gutter.End), clip.Top, clip.Right, clip.Bottom};
    record->GutterRect = {gutter.Start, clip.Top, gutter.End, clip.Bottom};
    record->TextRect = page.PageRect();
    record->PageStartRow = page.GetFirstRow();
    record->PageIndex = page.GetNumber() - 1;
    record->Transparent = transparent_;
    record->NeedSpell = edit_.GetEditSource().NeedSpell();
    record->HighlightUrls = edit_.HasOption(srHighlightUrls);
    edit_.GetPainter().InitPainterRecord(*record);
    return record;
}

void TPaintPass::PaintPage(const TRizoPage& page)
{
    const TRect body = GetBody(page);
    const TRect sheet = page.PageOuterRect(false);
    if (edit_.PageLayout() && !transparent_)
        PaintBoundsRect(sheet, body, edit_.GetEditorColor());
    if (!body.Intersection(area_).IsEmpty())
        PaintBody(*InitPainter(page, body));
    if (edit_.PageLayout() && page.GetPaintPageNumber())
        PaintPageNumber(page, {body.Left, sheet.Top, body.Right, sheet.Bottom});
}

void TPaintPass::PaintBody(const TCustomPainterRecord& record)
{
    const TCanvasState state{canvas_};
    canvas_.IntersectClip(record.ClipRect);
    canvas_.Font.Assign(edit_.GetFont());
    if (!record.GutterRect.Intersection(record.ClipRect).IsEmpty()) {
        TGutterPainter gutter{edit_, canvas_, record};
        gutter.PaintGutter();
        gutter.PaintGutterContent();
    }
    if (!record.PaintRect.IsEmpty())
        PaintText(record);
}

void TPaintPass::PaintText(const TCustomPainterRecord& record)
{
    TCustomRizoPainter& painter = edit_.GetPainter();
    const int lastRow = painter.PixelToRow(record.ClipRect.Bottom - 1 - record.TextRect.Top, record.PageStartRow);
    edit_.GetEditSource().ParseToString(edit_.GetRow(lastRow).Line);

    canvas_.IntersectClip(record.PaintRect);
    canvas_.SetBrushOrigin({PatternStart(record.TextRect.Left, 0), PatternStart(record.TextRect.Top, 0)});
    for (int row = record.FirstRow, top = record.PaintRect.Top; top < record.ClipRect.Bottom;)
        top += painter.PaintLine(canvas_, record, row, top);

    canvas_.Brush.SetStyle(bsClear);
    if (edit_.HasOption(eoPaintMargin))
        PaintMargin(record);
    if (edit_.GetPageType() == ptPageBreaks && record.PageIndex > 0)
        PaintPageBreak(record);
}

void TPaintPass::PaintMargin(const TCustomPainterRecord& record)
{
    const int x = Offset(edit_.GetPainter().GetOffsetFromChar(edit_.Margin.GetPosition()), record.TextRect.Left);
    if (x < record.PaintRect.Left || x > record.PaintRect.Right)
        return;
    canvas_.Pen.Assign(edit_.Margin.Pen);
    canvas_.Line({x, PatternStart(record.TextRect.Top, record.ClipRect.Top)},
                 {x, record.ClipRect.Bottom + kPatternLength});
}

// It lies on the first row of the page below it, and so comes and goes with that row.
void TPaintPass::PaintPageBreak(const TCustomPainterRecord& record)
{
    const int y = record.TextRect.Top;
    if (y < record.ClipRect.Top)
        return;
    canvas_.Pen.SetData({.Style = psDot});
    canvas_.Line({PatternStart(record.TextRect.Left, record.PaintRect.Left), y}, {record.PaintRect.Right, y});
}

void TPaintPass::PaintPageNumber(const TRizoPage& page, const TRect& rect)
{
    const AnsiString number = IntToStr(page.GetNumber());
    const TCanvasState state{canvas_};
    canvas_.IntersectClip(rect);
    canvas_.Font.Assign(edit_.PageNumFont);
    canvas_.Brush.SetStyle(bsClear);
    const TSize size = canvas_.TextExtent(number);
    const int room = rect.Width() - size.Width;
    const TAlignment alignment = page.GetNumAlignment();
    const int left = alignment == taCenter        ? room / 2
                     : alignment == taLeftJustify ? kPageNumberInset
                                                  : room - kPageNumberInset;
    canvas_.TextOut(rect.Left + left, rect.Bottom - 1 - size.Height, number);
}
