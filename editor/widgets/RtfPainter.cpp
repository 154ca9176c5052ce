#include "editor/widgets/RtfPainter.h"

#include "editor/widgets/FontManager.h"

#include <algorithm>

int TRizoRtfFontManager::IndexOfFont(const TCustomRizoZidezaAttributes& attributes)
{
    TFont wanted;
    wanted.SetName(attributes.GetName());
    wanted.SetSize(attributes.GetSize());
    wanted.SetStyle(attributes.GetStyle());
    wanted.SetColor(attributes.GetColor());
    const auto index = std::ranges::find(fonts_, wanted.GetData(), &TFont::GetData) - fonts_.begin();
    if (index == std::ssize(fonts_))
        fonts_.emplace_back().Assign(wanted);
    return static_cast<int>(index);
}

TRizoRtfPainter::TRizoRtfPainter()
{
    importer_.OnParseText = {this, &TRizoRtfPainter::ParseText};
}

TRizoRtfLine& TRizoRtfPainter::AddRtfString(std::string_view text)
{
    TRizoRtfLine& line = lines_.emplace_back();
    importer_.ParseString(text);
    return line;
}

void TRizoRtfPainter::ParseText(TObject* /*sender*/, std::string_view text,
                                const TCustomRizoZidezaAttributes* attributes,
                                const TCustomRizoParagraph* /*paragraph*/, const TCustomRizoZidezaObject* /*object*/)
{
    if (attributes == nullptr)
        return;
    const TFont& font = fonts_[fonts_.IndexOfFont(*attributes)];
    const TRizoFontInfo& metrics = Rizofontman::GetFontInfo(font.GetHandle());
    TRizoRtfLine& line = lines_.back();
    line.Runs.push_back({.Width = Rizofontman::GetWidth(font.GetHandle(), text),
                         .Height = metrics.Height,
                         .Ascent = metrics.Ascent,
                         .BkColor = attributes->GetBkColor(),
                         .FontColor = font.GetColor(),
                         .Style = font.GetStyle(),
                         .Text = AnsiString{text}});
    line.Width += line.Runs.back().Width;
    line.Height = std::max(line.Height, metrics.Height);
    line.Ascent = std::max(line.Ascent, metrics.Ascent);
}

void TRizoRtfPainter::PaintToCanvas(TCanvas& canvas, const TRect& rect, const TRizoRtfLine& line, bool fill,
                                    bool keepColor)
{
    if (fill)
        canvas.FillRect(rect);
    const TCanvasState state{canvas};
    const TColor plainColor = canvas.Font.GetColor();
    // Neither clipped nor on a background, or a slanted letter would lose what leans over the next run.
    canvas.Brush.SetStyle(bsClear);
    int x = rect.Left;
    for (const TRizoRtfInfo& run : line.Runs) {
        canvas.Font.SetStyle(run.Style);
        canvas.Font.SetColor(keepColor || run.FontColor == clNone ? plainColor : run.FontColor);
        if (!run.IsSeparator())
            canvas.TextOut(x, rect.Top, run.Text);
        x += run.Width;
    }
}
