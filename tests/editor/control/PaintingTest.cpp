#include "editor/syntax/ZidezaParser.h"
#include "tests/editor/control/EditFixture.h"
#include "tests/support/CRules.h"

#include <algorithm>

namespace {

using TPixels = std::vector<std::uint32_t>;

std::uint32_t PixelOf(TColor color)
{
    const COLORREF rgb = ColorToRGB(color);
    return GetRValue(rgb) << 16 | GetGValue(rgb) << 8 | GetBValue(rgb);
}

struct TPaintFixture : TEditFixture
{
    TPaintFixture()
    {
        // Large, so that strokes have pixels of the pure colour however they are smoothed.
        Edit.GetFont().SetSize(24);
        Resize(Edit, kColumns, kRows);
        SetSelectionColors();
    }

    void SetSelectionColors()
    {
        Edit.Colors.SetSelColor(clYellow);
        Edit.Colors.SetSelBackColor(clNavy);
    }

    void Include(TRizoZidezaOptions options) { Edit.SetOptions(Edit.GetOptions() | options); }
    void Exclude(TRizoZidezaOptions options) { Edit.SetOptions(Edit.GetOptions() - options); }
    void Allow(TRizoSourceOptions options) { Edit.SetSourceOptions(Edit.GetSourceOptions() | options); }

    TPixels PixelsIn(const TRect& rect)
    {
        const TPixels all = Pixels(Edit);
        const int width = Edit.GetClientWidth();
        TPixels part;
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            for (int x = rect.Left; x < rect.Right; ++x)
                part.push_back(all.at(y * width + x) & 0xFFFFFF);
        }
        return part;
    }

    TRect CellsAt(TPoint point, int count = 1)
    {
        const TPoint corner = Edit.TextToPixelPoint(point);
        const TPoint size = Edit.GetPainter().TextToPixelPoint({count, 1}, 0);
        return TRect::FromBounds(corner.X, corner.Y, size.X, size.Y);
    }

    int Count(const TRect& rect, TColor color) { return std::ranges::count(PixelsIn(rect), PixelOf(color)); }
    bool IsAll(const TRect& rect, TColor color) { return Count(rect, color) == rect.Width() * rect.Height(); }
    bool IsBlank(TPoint point, TColor color) { return IsAll(CellsAt(point), color); }
    TColor ColorAt(TPoint pixel) { return TColor{static_cast<int>(PixelAt(Edit, pixel))}; }

    // Whether the cell has a character of the one colour on the other.
    bool Shows(TPoint point, TColor text, TColor background)
    {
        const TPixels cell = PixelsIn(CellsAt(point));
        const auto ink = std::ranges::count(cell, PixelOf(text));
        return ink > 0 && std::ranges::count(cell, PixelOf(background)) > ink;
    }

    // The pictures beside a row from left to right, as the hit test finds them.
    std::vector<int> ImagesOn(TPoint point)
    {
        std::vector<int> images;
        for (int x = 0; x < CellsAt(point).Left; ++x) {
            const int image = Edit.GetGutterImageIndex({x, CellOf(point).Y}, point.Y);
            if (image >= 0 && (images.empty() || images.back() != image))
                images.push_back(image);
        }
        return images;
    }
};

// Paints the text of one line struck through, and notes the rows that it is asked for.
class TStrikingPainter : public TRizoPainter
{
public:
    static constexpr int kStruckLine = 1;

    using TRizoPainter::TRizoPainter;

    int PaintString(TCanvas& canvas, const TCustomPainterRecord& record, const TTextRow& row,
                    const TRect& rect) override
    {
        Rows.push_back({row.Start, row.Line});
        const int end = TRizoPainter::PaintString(canvas, record, row, rect);
        if (row.Line == kStruckLine) {
            canvas.Brush.SetData({clRed});
            canvas.FillRect({rect.Left, rect.Top + rect.Height() / 2 - 1, end, rect.Top + rect.Height() / 2 + 1});
        }
        return end;
    }

    // The start of each row and its line.
    std::vector<TPoint> Rows;
};

class TStrikingEdit : public TRizoEdit
{
public:
    using TRizoEdit::TRizoEdit;

protected:
    TClassOf<TCustomRizoPainter, TCustomRizoEdit&> GetPainterClass() const override
    {
        return ClassOf<TStrikingPainter>;
    }
};

} // namespace

TEST_CASE_FIXTURE(TPaintFixture, "A descendant painter paints its own way, and a host measures with the painter")
{
    auto& edit = *Form.CreateOwned<TStrikingEdit>();
    edit.SetBorderStyle(bsNone);
    edit.SetParent(&Form);
    Resize(edit, kColumns, kRows);
    edit.SetWordWrap(true);
    edit.GetLines().SetText("HH\n" + AnsiString(kColumns + 2, 'H') + "\nHH");
    auto& painter = dynamic_cast<TStrikingPainter&>(edit.GetPainter());
    const auto struck = [&](TPoint point) {
        const TPoint middle = edit.TextToPixelPoint(point) + TPoint{1, painter.GetDefaultLineHeight() / 2};
        return TColor{static_cast<int>(PixelAt(edit, middle))} == clRed;
    };
    CHECK_FALSE(struck({0, 0}));
    CHECK(struck({0, 1}));
    CHECK(struck({kColumns, 1}));
    CHECK_FALSE(struck({0, 2}));
    CHECK(std::ranges::count(painter.Rows, TPoint{kColumns, 1}) > 0);
    CHECK(std::ranges::count(painter.Rows, TPoint{0, 2}) > 0);

    const int cell = painter.GetDefaultCharWidth();
    const int line = painter.GetDefaultLineHeight();
    CHECK(painter.GetStringWidth(edit.GetFont(), "abc") == 3 * cell);
    CHECK(painter.GetWrapLineHeight(1) == line);

    struct TCase
    {
        TPoint Pixel;
        int FirstRow;
        int MaxY;
        TPoint Found;
    };
    const TCase cases[] = {
        {{0, 0}, 0, MaxInt, {0, 0}},
        {{3 * cell + cell - 1, 2 * line + line - 1}, 5, MaxInt, {3, 7}},
        {{-1, -1}, 5, MaxInt, {-1, 4}},
        // A row that ends below the limit does not count, nor does what lies below the limit.
        {{0, 4 * line}, 0, 4 * line + line / 2, {0, 3}},
        {{0, 9 * line}, 2, 4 * line + line / 2, {0, 5}},
        {{0, 3 * line}, 0, 4 * line, {0, 3}},
        // The first row does, however little of it there is room for.
        {{0, line / 2}, 0, line / 2, {0, 0}},
    };
    for (const TCase& c : cases) {
        CAPTURE(c.Pixel);
        CHECK(painter.PixelToTextPoint(c.Pixel, c.FirstRow, c.MaxY) == c.Found);
    }

    // Every cell is as wide as a character, also when a run is long or after the font changes.
    const auto cellsAre = [&](int count, int size) {
        const int* cells = painter.GetBuffer(count);
        return std::all_of(cells, cells + count, [&](int cellSize) { return cellSize == size; });
    };
    CHECK(cellsAre(600, cell));
    edit.GetFont().SetSize(36);
    CHECK(painter.GetDefaultCharWidth() > cell);
    CHECK(cellsAre(1, painter.GetDefaultCharWidth()));
    painter.FreeBuffer();
    CHECK(cellsAre(700, painter.GetDefaultCharWidth()));
}

TEST_CASE_FIXTURE(TPaintFixture,
                  "Without a parser a link keeps its look, and the plain text's link mark needs highlighting")
{
    Edit.Colors.SetHyperStringColor(clRed);
    Edit.GetOnWordSpell() = [](TObject*, const AnsiString&, bool& correct) { correct = true; };
    SetText("HHH");
    // The link colour, and under the text a line of it from edge to edge.
    const auto isLink = [&](TPoint point) {
        const TRect cell = CellsAt(point);
        bool underlined = false;
        for (int y = cell.Top + cell.Height() / 2; y < cell.Bottom; ++y)
            underlined = underlined || IsAll({cell.Left, y, cell.Right, y + 1}, clRed);
        return underlined && Shows(point, clRed, clWindow);
    };
    const auto markAndRead = [&] {
        // Parsing the line clears its marks, so they are set once it has been painted.
        Pixels(Edit);
        const TTokenWord marks[] = {kPlainTextUrlToken, kUnstyledUrlToken};
        Source.UpdateStringData({0, 0}, marks);
        return std::vector<bool>{isLink({0, 0}), isLink({1, 0}), isLink({2, 0})};
    };

    Allow({srHighlightUrls});
    CHECK(markAndRead() == std::vector<bool>{true, true, false});
    Allow({srLiveSpell});
    Edit.SetSourceOptions(Edit.GetSourceOptions() - TRizoSourceOptions{srHighlightUrls});
    CHECK(markAndRead() == std::vector<bool>{false, true, false});
}

TEST_CASE_FIXTURE(TPaintFixture, "A match goes before the selection, that before a line style, and that before syntax")
{
    auto& parser = *Form.CreateOwned<TRizoZidezaParser>();
    parser.GetRules().SetText(CRules());
    Edit.SetParser(&parser);
    SetSelectionColors();
    SetText("#HHHH\n#HHHH\n#HHHH");
    TRizoLineStyle& style = Edit.LineStyles.Add();
    style.SetColor(clAqua);
    style.SetBackColor(clMaroon);
    Source.SetLineStyle(1, 0);
    CHECK(Shows({1, 0}, clGreen, clWindow));
    CHECK(Shows({1, 1}, clAqua, clMaroon));
    CHECK(IsBlank({9, 1}, clMaroon));

    Edit.SetSelection({2, 0, 3, 2}, slStream);
    Edit.SetSearchRect({3, 0, 4, 0});
    CHECK(Shows({1, 0}, clGreen, clWindow));
    CHECK(Shows({2, 0}, clYellow, clNavy));
    CHECK(Shows({3, 0}, clLime, clBlack));
    CHECK(IsBlank({9, 0}, clNavy));
    CHECK(Shows({1, 1}, clMaroon, clAqua));
    CHECK(IsBlank({9, 1}, clAqua));
    CHECK(Shows({3, 2}, clGreen, clWindow));
    CHECK(IsBlank({9, 2}, clWindow));

    Include({eoColorSelection});
    Exclude({eoSelectBeyondEol, eoEnableSearchHighlight, eoInvertLineStyle, eoLineStyleBeyondEol});
    CHECK(Shows({3, 0}, clGreen, clNavy));
    CHECK(IsBlank({9, 0}, clWindow));
    CHECK(IsBlank({9, 1}, clWindow));
    Edit.SetSelType(slNone);
    CHECK(Shows({1, 1}, clGreen, clMaroon));
    style.SetIgnoreColors(true);
    CHECK(Shows({1, 1}, clGreen, clWindow));
}

TEST_CASE_FIXTURE(TPaintFixture,
                  "A column block keeps its shape over short lines, and without the focus fades or hides")
{
    SetText("HHHHHH\nH");
    Edit.Colors.SetInActiveSelBackColor(clSilver);
    Edit.SetSelection({2, 0, 3, 1}, slBlock);
    CHECK(Shows({3, 0}, clYellow, clNavy));
    CHECK(Shows({4, 0}, clWindowText, clWindow));
    CHECK(IsBlank({1, 1}, clWindow));
    CHECK(IsAll(CellsAt({2, 1}, 2), clNavy));
    CHECK(IsBlank({4, 1}, clWindow));

    AddEditor().SetFocus();
    CHECK(IsBlank({2, 1}, clSilver));
    Edit.SetHideSelection(true);
    CHECK(IsBlank({2, 1}, clWindow));
    CHECK(Shows({3, 0}, clWindowText, clWindow));
}

TEST_CASE_FIXTURE(TPaintFixture,
                  "Links, misspelt words and a handler's styles are found behind tabs and far into a line")
{
    Allow({srUseTab, srLiveSpell});
    Edit.GetOnWordSpell() = [](TObject*, const AnsiString& word, bool& correct) { correct = word != "bad"; };
    Edit.OnGetDrawStyle = [this](TObject*, int line, int character, std::uint16_t& style) {
        if (line == 2 && character == 1)
            style = Source.GetUrlStyle();
    };
    SetText("\thttp://a.org\nok\tbad\n\tHH\n" + AnsiString(1020, ' ') + "http://a.org");
    CHECK(IsBlank({7, 0}, clWindow));
    CHECK(Shows({8, 0}, clBlue, clWindow));
    CHECK(Count(CellsAt({0, 1}, 8), clRed) == 0);
    CHECK(Count(CellsAt({10, 1}), clRed) > 0);
    CHECK(Count(CellsAt({11, 1}), clRed) == 0);
    CHECK(Shows({8, 2}, clBlue, clWindow));
    CHECK(Shows({9, 2}, clWindowText, clWindow));

    const TPixels link = PixelsIn(CellsAt({8, 0}, 12));
    Edit.SetWindowChar(1015);
    CHECK(PixelsIn(CellsAt({1020, 3}, 12)) == link);
}

TEST_CASE_FIXTURE(TPaintFixture, "Formatting marks have their own colour, and the same characters in the text do not")
{
    Allow({srUseTab});
    Include({eoPaintFormattingMarks});
    Edit.Colors.SetFmtMarkColor(clRed);
    SetText("a\t¶ b");
    CHECK(Edit.GetFmtString(0) == "a  »    ¶·b¶");
    CHECK(IsBlank({1, 0}, clWindow));
    for (const TPoint mark : {TPoint{3, 0}, {9, 0}, {11, 0}, {0, 1}})
        CHECK(Shows(mark, clRed, clWindow));
    CHECK(Shows({8, 0}, clWindowText, clWindow));
    CHECK(IsBlank({0, 2}, clWindow));

    Edit.OnGetFmtMark = [](TObject*, TRizoFormattingMark mark, char& shown) { shown = mark == fmSpace ? '.' : 0; };
    CHECK(Edit.GetFmtString(0) == "a       ¶.b");
    CHECK(Edit.GetFmtString(1).empty());
}

TEST_CASE_FIXTURE(TPaintFixture, "The current line, the dividers and the margin follow a wrapped line")
{
    Edit.SetWordWrap(true);
    SetText("a\n" + AnsiString(kColumns, 'H') + "H\nb");
    Edit.Margin.SetPosition(5);
    Edit.Margin.Pen.SetColor(clGreen);
    Edit.LineDivider.Pen.SetColor(clRed);
    Edit.LineDivider.Brush.SetColor(clAqua);
    Edit.SetCurrentPosition({0, 1});
    const TRect first = CellsAt({0, 1});
    const TRect second = CellsAt({kColumns, 1});
    const auto linesAt = [&] {
        AnsiString lines;
        for (const int y : {first.Top, first.Bottom - 1, second.Top, second.Bottom - 1})
            lines += ColorAt({Edit.GetClientWidth() - 1, y}) == clRed ? '-' : ' ';
        return lines;
    };

    Edit.LineDivider.SetOptions({ldHighlightCurrentLine});
    CHECK(linesAt() == "-  -");
    CHECK(Shows({1, 1}, clWindowText, clAqua));
    CHECK(ColorAt(CellOf({kColumns + 2, 1})) == clAqua);
    CHECK(IsBlank({2, 2}, clWindow));
    Edit.LineDivider.SetOptions({ldHighlightCurrentLine, ldSeparateLines});
    CHECK(linesAt() == "   -");
    Edit.LineDivider.SetOptions({ldSeparateWrapLines});
    CHECK(linesAt() == " - -");

    const int margin = CellsAt({5, 0}).Left;
    CHECK(IsAll({margin, 0, margin + 1, Edit.GetClientHeight()}, clGreen));
    Exclude({eoPaintMargin});
    CHECK(Count(Edit.GetClientRect(), clGreen) == 0);
}

TEST_CASE_FIXTURE(TPaintFixture, "A line has its number once, counted from StartFrom and set to either side")
{
    Edit.LineNumbers.SetStartFrom(9);
    Edit.LineNumbers.SetVisible(true);
    Edit.SetWordWrap(true);
    // Each line begins with what its number should look like.
    SetText("9 \n10 " + AnsiString(kColumns - 4, 'H') + "\n 9\n11");
    const auto numberOf = [&](int row) {
        TRect rect = CellsAt({0, 0}, 2);
        return rect.Moved(Edit.Gutter.GetWidth() - rect.Left, row * rect.Height());
    };
    CHECK(PixelsIn(numberOf(0)) == PixelsIn(CellsAt({0, 0}, 2)));
    CHECK(PixelsIn(numberOf(1)) == PixelsIn(CellsAt({0, 1}, 2)));
    CHECK(IsAll(numberOf(2), clWindow));
    CHECK(PixelsIn(numberOf(3)) == PixelsIn(CellsAt({0, 3}, 2)));
    CHECK(IsAll(numberOf(5), clWindow));

    Edit.LineNumbers.SetAlignment(lnRight);
    Edit.LineNumbers.SetOptions({lnPaintBeyondEof});
    CHECK(PixelsIn(numberOf(0)) == PixelsIn(CellsAt({0, 2}, 2)));
    CHECK_FALSE(IsAll(numberOf(5), clWindow));

    Edit.LineNumbers.SetColor(clRed);
    Edit.LineNumbers.SetOptions({lnPaintOnGutter});
    CHECK(Count({0, 0, Edit.Gutter.GetWidth(), Edit.GetClientHeight()}, clRed) > 0);
    Exclude({eoPaintGutter});
    CHECK(Count(Edit.GetClientRect(), clRed) == 0);
}

TEST_CASE_FIXTURE(TPaintFixture, "The gutter's pictures are found where they are drawn, however many a line has")
{
    Allow({srAllowHiddenLines});
    SetText("a\nb\nc\n" + AnsiString(2 * kColumns, 'H'));
    Edit.LineStyles.Add().SetImageIndex(giBreakpoint);
    Source.SetLineStyle(0, 0);
    Source.SetBookMark(3, {0, 0});
    Source.SetBookMark(12, {1, 0});
    Edit.GetLines().SetVisible(1, false);
    Edit.GetLines().SetExpanded(0, true);
    CHECK(ImagesOn({0, 0}) == std::vector<int>{giBreakpoint, 3, giOtherBookmark, giExpanded});
    CHECK(ImagesOn({0, 2}).empty());

    Edit.GetLines().SetCollapsed(0, true);
    Include({eoCollapseButtonOnGutter});
    CHECK(ImagesOn({0, 0}) == std::vector<int>{giCollapsed, giBreakpoint, 3, giOtherBookmark});

    // The line is shown one row higher now.
    const TPoint middle{6, CellOf({0, 2}).Y};
    const TColor bare = ColorAt(middle);
    Source.SetLineStyle(2, 0);
    CHECK(Edit.GetGutterImageIndex(middle, 2) == giBreakpoint);
    CHECK(ColorAt(middle) != bare);
    CHECK(Edit.GetGutterImageIndex({middle.X, CellsAt({0, 2}).Top}, 2) == -1);

    Edit.SetWordWrap(true);
    Source.SetBookMark(3, {0, 3});
    CHECK(ImagesOn({kColumns, 3}).empty());
    Include({eoPaintWrapBookmark});
    CHECK(ImagesOn({kColumns, 3}) == std::vector<int>{giWrapped});
    CHECK(Edit.Gutter.GetImages().GetCount() == giWrapped + 1);
}

TEST_CASE_FIXTURE(TPaintFixture, "A picture shows through the text, but not through the selection")
{
    SetText("HH");
    for (TRizoControlBackground* background :
         std::array<TRizoControlBackground*, 2>{&Edit.Background, &Edit.Gutter.Background}) {
        background->SetGradientStartColor(clAqua);
        background->SetGradientEndColor(clAqua);
        background->SetOption(bgHorzGradient);
    }
    Edit.SetSelection({1, 0, 2, 0}, slStream);
    CHECK(Shows({0, 0}, clWindowText, clAqua));
    CHECK(Shows({1, 0}, clYellow, clNavy));
    CHECK(IsBlank({2, 0}, clAqua));
    CHECK(ColorAt({1, Edit.GetClientHeight() - 1}) == clAqua);

    // What a centred picture leaves free has the editor's colour.
    Edit.Background.SetBitmap(TBitmap{{2, 2}});
    Edit.Background.SetOption(bgCenter);
    Edit.SetColor(clLime);
    CHECK(IsBlank({2, 0}, clLime));
}

TEST_CASE_FIXTURE(TPaintFixture, "Pages are parted by a line where the text goes on, or lie as sheets on a desk")
{
    TRizoPage& first = Edit.GetDefaultPage();
    first.SetPageWidth(70);
    first.SetPageHeight(34);
    Edit.SetPageType(ptPageBreaks);
    const int rows = first.RowsOnPage();
    SetText(AnsiString(rows, '\n'));
    CHECK(IsBlank({1, rows}, clWindow));
    Edit.GetLines().Add("H");
    const TRect cell = CellsAt({1, rows});
    CHECK(Count({cell.Left, cell.Top, cell.Right, cell.Top + 1}, clBlack) > 0);

    Edit.SetBorderColor(clTeal);
    Edit.SetPageType(ptPageLayout);
    const TRizoPage& second = *Edit.Pages.PageAfter(first);
    const TRect sheet = second.PageOuterRect(false);
    CHECK(Shows({0, rows}, clWindowText, clWindow));
    CHECK(ColorAt(sheet.TopLeft()) == clWhite);
    CHECK(ColorAt(sheet.TopLeft() - TPoint{1, 0}) == clBlack);
    CHECK(ColorAt(sheet.TopLeft() - TPoint{0, 2}) == clTeal);
    CHECK(IsAll({0, sheet.Bottom + 2, Edit.GetClientWidth(), Edit.GetClientHeight()}, clTeal));

    const TRect top = first.PageOuterRect(false);
    const TRect rightFoot{top.Left + top.Width() * 2 / 3, top.Bottom - first.GetBottomIndent(), top.Right, top.Bottom};
    first.SetPaintPageNumber(true);
    CHECK(IsAll(rightFoot, clWindow));
    first.SetNumAlignment(taRightJustify);
    CHECK_FALSE(IsAll(rightFoot, clWindow));

    // Alone, a page looks the same wherever the window is.
    const TPixels shown = PixelsIn(sheet);
    Edit.SetWindowLine(50);
    TBitmap paper{sheet.Size()};
    Edit.PaintSinglePage(paper.GetCanvas(), 1);
    const TRect at = sheet.Moved(-sheet.Left, -sheet.Top);
    Edit.Update();
    Edit.GetCanvas().CopyRect(at, paper.GetCanvas(), at);
    CHECK(PixelsIn(at) == shown);
}
