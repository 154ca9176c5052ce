// The measuring half of the painter.
#include "editor/base/CustomParser.h"
#include "editor/control/CustomEdit.h"
#include "editor/control/Painter.h"
#include "editor/widgets/FontManager.h"

namespace {

constexpr int kInsertCaretWidth = 2;

// Far enough from the ends of an integer for the editor to add its indents.
int CellsToPixels(long long cells, int cellSize)
{
    constexpr long long kFarthest = MaxInt / 4;
    return static_cast<int>(std::clamp(cells * cellSize, -kFarthest, kFarthest));
}

// Rounds down, so that the pixel just before the first cell lies in another one.
int PixelsToCells(int pixels, int cellSize)
{
    return pixels == MaxInt ? MaxInt : pixels / cellSize - (pixels % cellSize < 0 ? 1 : 0);
}

// A link that was marked while the text had a parser stays one without it. The mark that links get without a parser is
// a style number that plain text may carry as well, so it shows as a link only while links are highlighted.
bool IsLinkMark(const TCustomRizoEditSource& source, TTokenWord style)
{
    if (source.GetParser() == nullptr && style == kUnstyledUrlToken)
        return true;
    return source.HasOption(srHighlightUrls) && style == source.GetUrlStyle();
}

} // namespace

void TRizoPainter::FontChanged()
{
    cell_.reset();
    FreeBuffer();
}

TSize TRizoPainter::GetCell()
{
    if (!cell_) {
        const TRizoFontInfo& info = Rizofontman::GetFontInfo(edit_.GetFont().GetHandle());
        cell_ = TSize{std::max(info.AveCharWidth, 1), std::max(TallestStyle(info.Height), 1)};
    }
    return *cell_;
}

int TRizoPainter::TallestStyle(int height)
{
    const TCustomRizoParser* parser = edit_.GetParser();
    TFont styled;
    styled.Assign(edit_.GetFont());
    for (int token = 0; parser != nullptr && token < parser->GetStyleCount(); ++token) {
        styled.SetStyle(GetFontAndColor(static_cast<TTokenWord>(token)).FontStyle);
        height = std::max(height, Rizofontman::GetFontInfo(styled.GetHandle()).Height);
    }
    return height;
}

TTokenLook TRizoPainter::GetFontAndColor(TTokenWord style)
{
    TCustomRizoEditSource& source = edit_.GetEditSource();
    const TCustomRizoParser* parser = source.GetParser();
    TTokenLook look{edit_.GetFont().GetColor(), edit_.GetEditorColor(), edit_.GetFont().GetStyle()};
    if (parser != nullptr && style < parser->GetStyleCount()) {
        TColor color = clNone;
        TFontStyles fontStyle;
        parser->GetFont(style, color, fontStyle);
        if (color != clNone)
            look = {color, look.BkColor, fontStyle};
        if (const TColor background = parser->GetColor(style); background != clNone && background != edit_.GetColor())
            look.BkColor = background;
    } else if (IsLinkMark(source, style)) {
        look = {edit_.Colors.GetHyperStringColor(), look.BkColor, {fsUnderline}};
    }
    return look;
}

TSize TRizoPainter::GetCaretSize()
{
    const bool wide = edit_.GetOverwrite() && edit_.HasOption(eoOverwriteCaret);
    return {wide ? GetCell().Width : kInsertCaretWidth, GetCell().Height};
}

int TRizoPainter::GetOffsetFromChar(int column)
{
    return column == MaxInt ? MaxInt : CellsToPixels(column, GetCell().Width);
}

TPoint TRizoPainter::TextToPixelPoint(TPoint rowPoint, int firstRow)
{
    return {GetOffsetFromChar(rowPoint.X),
            rowPoint.Y == MaxInt ? MaxInt : CellsToPixels(0LL + rowPoint.Y - firstRow, GetCell().Height)};
}

int TRizoPainter::PixelToRow(int y, int firstRow)
{
    return Offset(PixelsToCells(y, GetCell().Height), firstRow);
}

TPoint TRizoPainter::PixelToTextPoint(TPoint pixel, int firstRow, int maxY)
{
    const int height = GetCell().Height;
    int rows = PixelsToCells(std::min(pixel.Y, maxY), height);
    if (maxY != MaxInt && rows > 0 && (rows + 1LL) * height > maxY)
        --rows;
    const int row = Offset(rows, firstRow);
    return {PixelToTextChar(row, pixel.X), row};
}

int TRizoPainter::PixelToTextChar(int /*row*/, int x)
{
    return PixelsToCells(x, GetCell().Width);
}

int TRizoPainter::GetStringWidth(const TFont& /*font*/, std::string_view text)
{
    return CellsToPixels(Length(text), GetCell().Width);
}

TPoint TRizoPainter::ScrollPageSize(const TRect& rect)
{
    return {rect.Width() > 0 ? rect.Width() / GetCell().Width : -1,
            rect.Height() > 0 ? rect.Height() / GetCell().Height : -1};
}

int TRizoPainter::LinesOnPage(int height)
{
    return std::max(height / GetCell().Height, 1);
}

int TRizoPainter::GetWrapLenForLine(int /*line*/, std::string_view /*text*/, int /*start*/)
{
    return std::max(wrapWidth_ / GetCell().Width, 1);
}
