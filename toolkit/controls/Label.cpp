#include "toolkit/controls/Label.h"

#include "toolkit/core/Publish.h"

namespace {

// The last letter may reach beyond the width that the font claims for it, and under Wine some letters are drawn a pixel
// wider than they measure.
constexpr int WithOverhang(int textWidth)
{
    return textWidth + 2 + textWidth / 16;
}

} // namespace

PUBLISH(TLabel, TGraphicControl, PROPERTY(AutoSize), PROPERTY(WordWrap), PROPERTY(Alignment))

TLabel::TLabel(TComponent* owner) : TGraphicControl{owner}
{
    SetBounds(0, 0, 65, 13);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Refit();
}

void TLabel::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    Refit();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void TLabel::Loaded()
{
    TGraphicControl::Loaded();
    Refit();
}

void TLabel::Paint()
{
    TCanvas& canvas = GetCanvas();
    if (!GetParentColor())
        canvas.FillRect(GetClientRect(), GetColor());
    canvas.Brush.SetStyle(bsClear);
    canvas.Font.Assign(GetFont());
    if (!GetEnabled())
        canvas.Font.SetColor(clGrayText);
    canvas.FormatText(GetClientRect(), GetCaption(), TextFlags());
}

void TLabel::TextChanged()
{
    TGraphicControl::TextChanged();
    Refit();
}

void TLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    Refit();
}

UINT TLabel::TextFlags() const
{
    constexpr UINT kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    return DT_EXPANDTABS | kAlignments[alignment_] | (wordWrap_ ? DT_WORDBREAK : 0) | DT_NOPREFIX;
}

void TLabel::Refit()
{
    Invalidate();
    if (!autoSize_ || IsLoading())
        return;

    TCanvas& canvas = MeasuringCanvas();
    canvas.Font.Assign(GetFont());
    const AnsiString text = GetCaption().empty() ? " " : GetCaption();
    const TSize size = canvas.FormatText(GetClientRect(), text, TextFlags() | DT_CALCRECT).Size();

    const int width = wordWrap_ ? GetWidth() : WithOverhang(size.Width);
    const int spare = GetWidth() - width;
    const int shifts[] = {0, spare, spare / 2};
    SetBounds(GetLeft() + shifts[alignment_], GetTop(), width, size.Height);
}
