// The editor's side of painting: where it goes, and what the painter asks about the look of a line. PaintPass.h does
// it.
#include "editor/control/CustomEdit.h"
#include "editor/control/FormattingMarks.h"
#include "editor/control/GutterPainter.h"
#include "editor/control/PaintPass.h"

namespace {

// In the order of TRizoFormattingMark.
constexpr std::string_view kFormattingMarks = "·»¶_";

} // namespace

void TCustomRizoEdit::Paint()
{
    if (PaintLock >= 1)
        return;
    const TRect client = GetClientRect();
    const TRect besideRulers{GetLeftRulerIndent(), GetTopRulerIndent(), client.Right, client.Bottom};
    PaintRect(GetCanvas().GetClipRect().Intersection(besideRulers));
}

void TCustomRizoEdit::PaintRect(const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    const bool picture = Background.NeedPaint();
    // A picture is put together with the text off screen, or it would flash up bare.
    paintBuffer_.SetSize(picture ? GetClientRect().Size() : TSize{});
    TCanvas& canvas = picture ? paintBuffer_.GetCanvas() : GetCanvas();
    const TCanvasState state{canvas};
    canvas.IntersectClip(rect);
    if (picture)
        canvas.CopyRect(rect, Background.GetBuffer().GetCanvas(), rect);
    TPaintPass{*this, canvas, rect, picture}.PaintPages();
    if (picture)
        GetCanvas().CopyRect(rect, canvas, rect);
}

void TCustomRizoEdit::PaintSinglePage(TCanvas& canvas, int index)
{
    const TRizoPage* page = &GetDefaultPage();
    for (const TRizoPage* next = page; next != nullptr && next->GetNumber() - 1 <= index; next = Pages.PageAfter(*next))
        page = next;

    const TRect outer = page->PageOuterRect(false);
    const TCanvasState state{canvas};
    OffsetViewportOrgEx(canvas.GetHandle(), -outer.Left, -outer.Top, nullptr);
    TPaintPass{*this, canvas, canvas.GetClipRect().Intersection(outer), false}.PaintPage(*page);
}

void TCustomRizoEdit::PaintBackground()
{
    // What a centred picture leaves free is filled with this brush.
    GetCanvas().Brush.SetData({GetColor()});
    Background.Paint();
    Gutter.Background.Paint();
}

char TCustomRizoEdit::GetFmtMark(TRizoFormattingMark mark)
{
    char shown = kFormattingMarks[mark];
    OnGetFmtMark(this, mark, shown);
    return shown;
}

AnsiString TCustomRizoEdit::GetFmtString(int line)
{
    if (line >= LineCount()) {
        const char end = line == LineCount() ? GetFmtMark(fmEof) : '\0';
        return end != 0 ? AnsiString{end} : AnsiString{};
    }
    AnsiString text = GetLines().GetStr(line);
    // Without srUseTab a tab that has been stored all the same takes one column.
    if (!HasOption(srUseTab))
        std::ranges::replace(text, '\t', ' ');
    return WithFormattingMarks(text, GetEditSource().GetTabStopList(),
                               {GetFmtMark(fmSpace), GetFmtMark(fmTab), GetFmtMark(fmEol)});
}

TLineColors TCustomRizoEdit::GetColorFromStyle(int styleIndex)
{
    if (styleIndex < 0 || styleIndex >= LineStyles.GetCount() || LineStyles[styleIndex].GetIgnoreColors())
        return {};
    const TRizoLineStyle& style = LineStyles[styleIndex];
    return {HasOption(eoInvertLineStyle) ? style.GetColor() : clNone, style.GetBackColor()};
}

void TCustomRizoEdit::DoGetDrawStyle(int line, int character, std::uint16_t& style)
{
    OnGetDrawStyle(this, line, character, style);
}

TSpan TCustomRizoEdit::GetGutterSpan(const TRizoPage& page)
{
    const int end = PageLayout() ? page.PageRect().Left : GetLeftIndent();
    return {end - GetGutterIndent(true), end};
}

int TCustomRizoEdit::GetGutterImageIndex(TPoint pixel, int line)
{
    const int index = GetRowAt(pixel.Y);
    const TTextRow row = GetRow(index);
    if (row.Line != line)
        return -1;
    const TSpan span = GetGutterSpan(Pages.PageOfRow(index));
    const int top = RowToPixelPoint({0, index}).Y;
    const TRect strip{span.Start, top, span.End, top + GetPainter().GetLineHeight(row)};
    int uppermost = -1;
    for (const TGutterImage& image : LayOutGutterImages(*this, row, strip)) {
        if (image.Rect.Contains(pixel))
            uppermost = image.Index;
    }
    return uppermost;
}
