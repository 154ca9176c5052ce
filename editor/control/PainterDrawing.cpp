// The drawing half of the painter. A row is cut into runs of characters that look alike, and each run is clipped to its
// cells. Where the runs are cut follows from the text alone, so a pixel is the same however little is being painted.
#include "editor/base/Environment.h"
#include "editor/control/CustomEdit.h"
#include "editor/control/Painter.h"
#include "editor/control/Patterns.h"
#include "editor/widgets/Drawing.h"
#include "toolkit/core/Guards.h"
#include "toolkit/system/Win32Geometry.h"

namespace {

constexpr int kLongestRun = 512;

// All that decides how a character looks, beside its line.
struct TRunState
{
    TTokenWord Style = kNoToken;
    bool Misspelt = false;
    bool Bracket = false;
    bool Selected = false;
    bool SearchMatch = false;
    bool FmtMark = false;

    bool operator==(const TRunState&) const = default;
};

// For each column the index of the stored character that is shown there. Empty when they are the same.
std::vector<int> IndexesOfColumns(const TCustomRizoEditSource& source, int line)
{
    std::vector<int> indexes;
    const AnsiString& stored = source.GetStrings().GetStr(line);
    if (!source.HasOption(srUseTab) || stored.find('\t') == AnsiString::npos)
        return indexes;
    for (int index = 0; index < Length(stored); ++index) {
        const int column = std::ssize(indexes);
        indexes.resize(stored[index] == '\t' ? source.GetTabStopList().Get(column) : column + 1, index);
    }
    return indexes;
}

} // namespace

// Draws the rows of one line.
class TRizoPainter::TLinePainter
{
public:
    TLinePainter(TRizoPainter& painter, TCanvas& canvas, const TSimplePainterRecord& record, int line);

    bool Paints(const TCanvas& canvas, const TCustomPainterRecord& record, int line) const
    {
        return &canvas == &canvas_ && &record == &record_ && line == line_;
    }
    void PaintWrapLine(const TTextRow& row, const TRect& rect);
    int PaintString(const TTextRow& row, const TRect& rect);

private:
    TRunState StateAt(int column);
    TTokenLook LookOf(const TRunState& state);
    void DoTextOut(const TRect& rect, std::string_view text, const TRunState& state);
    void PaintLiveSpell(const TRect& rect);
    void PaintLineEnd(const TTextRow& row, const TRect& rect);
    void PaintDividers(const TTextRow& row, const TRect& rect);
    void Fill(const TRect& rect, TColor color);

    int PixelOf(const TTextRow& row, int column);
    bool Covers(TColor background) const { return !transparent_ || background != editorColor_; }
    bool SwapsLineColors() const { return lineColors_.Color != clNone && lineColors_.BackColor != clNone; }

    TRizoPainter& painter_;
    TCustomRizoEdit& edit_ = painter_.edit_;
    const TCustomRizoEditSource& source_ = edit_.GetEditSource();
    TCanvas& canvas_;
    const TSimplePainterRecord& record_;
    int line_;

    AnsiString text_ = edit_.GetLines().Get(line_);
    AnsiString shown_ = edit_.HasOption(eoPaintFormattingMarks) ? edit_.GetFmtString(line_) : text_;
    std::vector<int> indexes_ = IndexesOfColumns(source_, line_);
    TLineColors lineColors_ = edit_.GetColorFromStyle(source_.GetLineStyle(line_));
    TColor editorColor_ = edit_.GetEditorColor();
    bool hasTokens_ = source_.GetParser() != nullptr || record_.NeedSpell || record_.HighlightUrls;
    bool showsSelection_ = edit_.HasSelection() && (!edit_.GetHideSelection() || edit_.Focused());
    bool highlighted_ = edit_.LineDivider.GetOptions().Contains(ldHighlightCurrentLine) &&
                        source_.GetCurrentPosition().Y == line_ && edit_.Focused();
    // What lies beneath the text shows wherever the text has no background of its own.
    bool transparent_ = record_.Transparent || (highlighted_ && edit_.LineDivider.Brush.GetStyle() != bsClear);
};

TRizoPainter::TLinePainter::TLinePainter(TRizoPainter& painter, TCanvas& canvas, const TSimplePainterRecord& record,
                                         int line)
    : painter_{painter}, canvas_{canvas}, record_{record}, line_{line}
{}

int TRizoPainter::TLinePainter::PixelOf(const TTextRow& row, int column)
{
    return Offset(painter_.GetOffsetFromChar(Offset(column, -row.Start)), record_.TextRect.Left);
}

void TRizoPainter::TLinePainter::PaintWrapLine(const TTextRow& row, const TRect& rect)
{
    if (highlighted_) {
        canvas_.Brush.Assign(edit_.LineDivider.Brush);
        canvas_.FillRect(rect);
    }
    const int textEnd = painter_.PaintString(canvas_, record_, row, rect);
    PaintLineEnd(row, {std::max(textEnd, rect.Left), rect.Top, rect.Right, rect.Bottom});
    PaintDividers(row, rect);
}

// Returns the pixel at which the text ends.
int TRizoPainter::TLinePainter::PaintString(const TTextRow& row, const TRect& rect)
{
    const int end = std::min({Offset(row.Start, record_.LastColumn), row.End, Length(shown_)});
    int column = Offset(row.Start, record_.FirstColumn);
    for (TRunState next = column < end ? StateAt(column) : TRunState{}; column < end;) {
        const int start = column;
        const TRunState state = next;
        while (++column < end && (next = StateAt(column)) == state && column % kLongestRun != 0) {
        }
        DoTextOut({PixelOf(row, start), rect.Top, PixelOf(row, column), rect.Bottom},
                  std::string_view{shown_}.substr(start, column - start), state);
    }
    return PixelOf(row, end);
}

TRunState TRizoPainter::TLinePainter::StateAt(int column)
{
    const TPoint point{column, line_};
    const bool inText = column < Length(text_);
    TRunState state{.Bracket = edit_.CheckBrackets(point),
                    .Selected = showsSelection_ && edit_.InsideBlock(point),
                    .SearchMatch = edit_.HasOption(eoEnableSearchHighlight) && edit_.InsideSearchRect(point),
                    .FmtMark = !inText || shown_[column] != text_[column]};
    if (!hasTokens_ || !inText)
        return state;

    const int index = column < std::ssize(indexes_) ? indexes_[column] : column;
    TTokenWord token = source_.GetStrings().GetData(line_, index + 1);
    edit_.DoGetDrawStyle(line_, index, token);
    state.Misspelt = token >= kMisspeltOffset && token != kNoToken;
    if (token != kMisspeltNoToken)
        state.Style = state.Misspelt ? token - kMisspeltOffset : token;
    return state;
}

TTokenLook TRizoPainter::TLinePainter::LookOf(const TRunState& state)
{
    const TRizoZidezaColors& colors = edit_.Colors;
    TTokenLook look = painter_.GetFontAndColor(state.Style);
    if (state.Bracket)
        look.FontStyle.Include(fsBold);
    if (state.FmtMark && lineColors_.BackColor == clNone)
        look.Color = colors.GetFmtMarkColor();

    if (state.SearchMatch)
        return {colors.GetSearchMatchColor(), colors.GetSearchMatchBackColor(), look.FontStyle};
    if (state.Selected && SwapsLineColors())
        return {lineColors_.BackColor, lineColors_.Color, look.FontStyle};
    if (state.Selected)
        return {edit_.HasOption(eoColorSelection) ? look.Color : colors.GetSelColor(), colors.GetSelBackColor(),
                look.FontStyle};
    return {lineColors_.Color != clNone ? lineColors_.Color : look.Color,
            lineColors_.BackColor != clNone ? lineColors_.BackColor : look.BkColor, look.FontStyle};
}

void TRizoPainter::TLinePainter::DoTextOut(const TRect& rect, std::string_view text, const TRunState& state)
{
    TTokenLook look = LookOf(state);
    if (!Covers(look.BkColor))
        look.BkColor = clNone;
    painter_.PaintCells(canvas_, rect, text, look);
    if (state.Misspelt && record_.NeedSpell)
        PaintLiveSpell(rect);
}

void TRizoPainter::TLinePainter::PaintLiveSpell(const TRect& rect)
{
    const TCanvasState state{canvas_};
    canvas_.IntersectClip(rect);
    const int origin = PatternStart(record_.TextRect.Left, rect.Left);
    OffsetViewportOrgEx(canvas_.GetHandle(), origin, 0, nullptr);
    Rizocontrols::DrawLiveSpell(canvas_, rect.Moved(-origin, 0), edit_.Colors.GetLiveSpellColor());
}

void TRizoPainter::TLinePainter::PaintLineEnd(const TTextRow& row, const TRect& rect)
{
    const bool styled = edit_.HasOption(eoLineStyleBeyondEol) && lineColors_.BackColor != clNone;
    const TColor background = styled ? lineColors_.BackColor : editorColor_;
    const auto span =
        showsSelection_ && edit_.HasOption(eoSelectBeyondEol) ? edit_.GetSelBounds(row, false) : std::nullopt;
    if (!span)
        return Fill(rect, background);

    const int left = std::max(PixelOf(row, span->Start), rect.Left);
    const int right = std::max(PixelOf(row, span->End), left);
    const auto fillBetween = [&](int from, int to, TColor color) {
        Fill(rect.Intersection({from, rect.Top, to, rect.Bottom}), color);
    };
    fillBetween(rect.Left, left, background);
    fillBetween(left, right, styled && SwapsLineColors() ? lineColors_.Color : edit_.Colors.GetSelBackColor());
    fillBetween(right, rect.Right, background);
}

void TRizoPainter::TLinePainter::Fill(const TRect& rect, TColor color)
{
    if (rect.IsEmpty() || !Covers(color))
        return;
    canvas_.Brush.SetData({color});
    canvas_.FillRect(rect);
}

void TRizoPainter::TLinePainter::PaintDividers(const TTextRow& row, const TRect& rect)
{
    const TRizoLineDivider& divider = edit_.LineDivider;
    const TRizoLineDividerOptions options = divider.GetOptions();
    const auto drawAt = [&](int y) {
        canvas_.Pen.Assign(divider.Pen);
        canvas_.Brush.SetStyle(bsClear);
        canvas_.Line({PatternStart(record_.TextRect.Left, rect.Left), y}, {rect.Right + kPatternLength, y});
    };

    // A wide pen spreads upwards.
    const bool framed = highlighted_ && options == TRizoLineDividerOptions{ldHighlightCurrentLine};
    if (framed && row.Start == 0)
        drawAt(rect.Top + (divider.Pen.GetWidth() > 1 ? 1 : 0));
    if (options.Contains(ldSeparateWrapLines) || (row.IsLast() && (framed || options.Contains(ldSeparateLines))))
        drawAt(rect.Bottom - 1);
}

void TRizoPainter::InitPainterRecord(TCustomPainterRecord& record)
{
    auto& simple = dynamic_cast<TSimplePainterRecord&>(record);
    const TPoint corner = record.TextRect.TopLeft();
    record.FirstRow = PixelToRow(record.ClipRect.Top - corner.Y, record.PageStartRow);
    record.PaintRect.Top = corner.Y + TextToPixelPoint({0, record.FirstRow}, record.PageStartRow).Y;

    const auto columnAt = [&](int x) { return PixelToTextChar(record.FirstRow, x - corner.X); };
    simple.FirstColumn = std::max(columnAt(record.PaintRect.Left) - kOverhangColumns, 0);
    simple.LastColumn = columnAt(record.PaintRect.Right) + 1 + kOverhangColumns;
}

int TRizoPainter::PaintLine(TCanvas& canvas, const TCustomPainterRecord& record, int& row, int top)
{
    TTextRow piece = edit_.GetRow(row);
    TLinePainter painter{*this, canvas, dynamic_cast<const TSimplePainterRecord&>(record), piece.Line};
    const ValueGuard painting{line_, &painter};
    TRect rect{record.PaintRect.Left, top, record.PaintRect.Right, top};
    while (rect.Bottom < record.ClipRect.Bottom) {
        rect.Top = std::exchange(rect.Bottom, rect.Bottom + GetLineHeight(piece));
        painter.PaintWrapLine(piece, rect);
        ++row;
        if (piece.IsLast())
            break;
        piece = edit_.GetRow(row);
    }
    return rect.Bottom - top;
}

int TRizoPainter::PaintString(TCanvas& canvas, const TCustomPainterRecord& record, const TTextRow& row,
                              const TRect& rect)
{
    if (line_ != nullptr && line_->Paints(canvas, record, row.Line))
        return line_->PaintString(row, rect);
    return TLinePainter{*this, canvas, dynamic_cast<const TSimplePainterRecord&>(record), row.Line}.PaintString(row,
                                                                                                                rect);
}

const int* TRizoPainter::GetBuffer(int size)
{
    if (size > std::ssize(buffer_))
        buffer_.assign(std::max(size, kLongestRun), GetDefaultCharWidth());
    return buffer_.data();
}

void TRizoPainter::PaintCells(TCanvas& canvas, const TRect& rect, std::string_view text, const TTokenLook& look)
{
    static const bool hiColor = Rizoutils::UseHiColor();
    canvas.Font.SetColor(look.Color);
    canvas.Font.SetStyle(look.FontStyle);
    bool opaque = look.BkColor != clNone;
    if (opaque)
        canvas.Brush.SetData({look.BkColor});
    // With a palette only a brush mixes the colours that are not in it, as it does beside the text.
    if (opaque && !hiColor) {
        canvas.FillRect(rect);
        opaque = false;
    }
    if (!opaque)
        canvas.Brush.SetStyle(bsClear);

    const RECT cells = ToWin32(rect);
    ExtTextOutA(canvas.GetHandle(), rect.Left, rect.Top, ETO_CLIPPED | (opaque ? ETO_OPAQUE : 0), &cells, text.data(),
                text.size(), GetBuffer(Length(text)));
}
