#include "editor/control/GutterPainter.h"

#include "editor/control/CustomEdit.h"
#include "editor/control/Patterns.h"
#include "editor/widgets/Drawing.h"

namespace {

constexpr int kSeparatorWidth = TRizoZidezaGutter::kSeparatorWidth;
constexpr int kNoImage = -1;

int ButtonImage(TCustomRizoEdit& edit, int line)
{
    if (!edit.InvisibleLines())
        return kNoImage;
    return edit.GetLines().GetExpanded(line) ? giExpanded : edit.GetLines().GetCollapsed(line) ? giCollapsed : kNoImage;
}

// Those that stand on the gutter itself.
std::vector<int> GutterImages(TCustomRizoEdit& edit, const TTextRow& row)
{
    if (row.Start > 0)
        return edit.HasOption(eoPaintWrapBookmark) ? std::vector<int>{giWrapped} : std::vector<int>{};

    std::vector<int> images;
    const TCustomRizoEditSource& source = edit.GetEditSource();
    if (edit.HasOption(eoCollapseButtonOnGutter))
        images.push_back(ButtonImage(edit, row.Line));
    if (const int style = source.GetLineStyle(row.Line); style >= 0 && style < edit.LineStyles.GetCount())
        images.push_back(edit.LineStyles[style].GetImageIndex());
    for (const TRizoBookMark& mark : source.GetBookMarks().OnLine(row.Line))
        images.push_back(mark.Number >= 0 && mark.Number < giOtherBookmark ? mark.Number : giOtherBookmark);
    std::erase_if(images, [](int index) { return index < 0; });
    return images;
}

} // namespace

std::vector<TGutterImage> LayOutGutterImages(TCustomRizoEdit& edit, const TTextRow& row, const TRect& strip)
{
    std::vector<TGutterImage> placed;
    const auto place = [&](int index, int left) {
        const TImageList& images = edit.Gutter.GetImages();
        const int top = strip.Top + std::max(strip.Height() - images.GetHeight(), 0) / 2;
        placed.push_back({index, TRect::FromBounds(left, top, images.GetWidth(), images.GetHeight())});
    };

    // They keep clear of the line numbers as far as there is room, and overlap when they are too many.
    if (const auto indexes = GutterImages(edit, row); !indexes.empty() && edit.Gutter.GetWidth() > 0) {
        const int width = edit.Gutter.GetImages().GetWidth();
        const int gaps = std::ssize(indexes) - 1;
        const int room = std::max(edit.Gutter.GetWidth() - kSeparatorWidth - width, 0);
        const int step = gaps > 0 ? std::min(room / gaps, width) : 0;
        const int numbers = edit.LineNumbers.ShownOnGutter() ? edit.GetLineNumberWidth() : 0;
        const int left = strip.Left + std::min(numbers, room - gaps * step);
        for (int i = 0; i <= gaps; ++i)
            place(indexes[i], left + i * step);
    }
    if (const int button = ButtonImage(edit, row.Line); button != kNoImage && !edit.HasOption(eoCollapseButtonOnGutter))
        place(button, strip.Right - edit.Gutter.GetIndent() - edit.Gutter.GetImages().GetWidth());
    return placed;
}

TGutterPainter::TGutterPainter(TCustomRizoEdit& edit, TCanvas& canvas, const TCustomPainterRecord& record)
    : edit_{edit}, canvas_{canvas}, record_{record}
{}

bool TGutterPainter::IsPlain() const
{
    return edit_.Gutter.Brush.GetStyle() == bsSolid && !edit_.Gutter.Background.NeedPaint();
}

// Line numbers on a plain gutter bring their own background, and so don't flicker.
bool TGutterPainter::NeedPaintGutterBrush() const
{
    return !edit_.LineNumbers.ShownOnGutter() || !IsPlain();
}

void TGutterPainter::DoFillRect(const TRect& rect)
{
    if (!record_.Transparent)
        canvas_.FillRect(rect, edit_.GetEditorColor());
}

void TGutterPainter::PaintGutter()
{
    const TRizoZidezaGutter& settings = edit_.Gutter;
    const TRect strip = record_.GutterRect;
    const TRect gutter{strip.Left, strip.Top, strip.Left + settings.GetWidth(), strip.Bottom};
    const int numbers = edit_.LineNumbers.ShownBesideGutter() ? edit_.GetLineNumberWidth() : 0;
    DoFillRect({gutter.Right + numbers, strip.Top, strip.Right, strip.Bottom});
    if (gutter.IsEmpty())
        return;
    if (settings.Background.NeedPaint())
        return PaintPicture(gutter);

    const TCanvasState state{canvas_};
    canvas_.IntersectClip(gutter);
    // The separator may have gaps, and a clear brush fills nothing.
    const int separator = gutter.Right - kSeparatorWidth;
    DoFillRect(
        {settings.Brush.GetStyle() == bsClear ? gutter.Left : separator, gutter.Top, gutter.Right, gutter.Bottom});
    if (NeedPaintGutterBrush()) {
        if (edit_.PageLayout())
            canvas_.SetBrushOrigin({PatternStart(gutter.Left, 0), PatternStart(record_.TextRect.Top, 0)});
        canvas_.Brush.Assign(settings.Brush);
        canvas_.FillRect({gutter.Left, gutter.Top, separator, gutter.Bottom});
    }
    canvas_.Brush.SetStyle(bsClear);
    const TRect dashes{0, PatternStart(record_.TextRect.Top, gutter.Top), 0, gutter.Bottom + kPatternLength};
    Rizocontrols::PaintGutterLine(canvas_, dashes, separator, settings.GetBackColor(), settings.Pen);
}

// It is fixed to the window, or in page layout to each sheet, which may be taller than the one it was drawn for.
void TGutterPainter::PaintPicture(const TRect& gutter)
{
    TBitmap& picture = edit_.Gutter.Background.GetBuffer();
    const int top = edit_.PageLayout() ? record_.TextRect.Top : 0;
    const TRect covered =
        gutter.Intersection(TRect::FromBounds(gutter.Left, top, picture.GetWidth(), picture.GetHeight()));
    canvas_.CopyRect(covered, picture.GetCanvas(), covered.Moved(-gutter.Left, -top));
    Rizocontrols::PaintBoundingRect(canvas_, gutter, covered, edit_.Gutter.Brush.GetColor());
}

void TGutterPainter::PaintGutterContent()
{
    TRect strip = record_.GutterRect;
    strip.Bottom = record_.PaintRect.Top;
    for (int index = record_.FirstRow; strip.Bottom < record_.ClipRect.Bottom; ++index) {
        const TTextRow row = edit_.GetRow(index);
        strip.Top = std::exchange(strip.Bottom, strip.Bottom + edit_.GetPainter().GetLineHeight(row));
        if (edit_.LineNumbers.GetVisible())
            PaintLineNumber(row, strip);
        PaintGutterImage(row, strip);
    }
}

void TGutterPainter::PaintLineNumber(const TTextRow& row, const TRect& strip)
{
    const TRizoLineNumbers& numbers = edit_.LineNumbers;
    const int gutterRight = strip.Left + edit_.Gutter.GetWidth();
    TRect rect{gutterRight, strip.Top, gutterRight + edit_.GetLineNumberWidth(), strip.Bottom};
    TTokenLook look{numbers.GetColor(), numbers.GetBackColor(), edit_.GetFont().GetStyle()};
    if (numbers.ShownOnGutter()) {
        rect = {strip.Left, strip.Top, gutterRight - kSeparatorWidth, strip.Bottom};
        look.BkColor = IsPlain() ? edit_.Gutter.Brush.GetColor() : clNone;
    }
    if (rect.IsEmpty())
        return;

    AnsiString text;
    if (row.Start == 0 && (row.Line < edit_.LineCount() || numbers.GetOptions().Contains(lnPaintBeyondEof)))
        text = IntToStr(0LL + numbers.GetStartFrom() + row.Line);
    if (numbers.GetAlignment() == lnRight)
        text.insert(0, std::max(edit_.GetLineNumberDigits() - Length(text), 0), ' ');
    edit_.GetPainter().PaintCells(canvas_, rect, text, look);
}

void TGutterPainter::PaintGutterImage(const TTextRow& row, const TRect& strip)
{
    const std::vector<TGutterImage> images = LayOutGutterImages(edit_, row, strip);
    if (images.empty())
        return;
    const TCanvasState state{canvas_};
    canvas_.IntersectClip(strip);
    for (const auto& [index, rect] : images)
        edit_.Gutter.GetImages().Draw(canvas_, rect.Left, rect.Top, index);
}
