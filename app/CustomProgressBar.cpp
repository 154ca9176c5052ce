#include "app/CustomProgressBar.h"

#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Publish.h"

namespace {

constexpr TSize kDefaultSize{55, 135};
constexpr int kDefaultFontSize = 8;
constexpr int kFewestLines = 6;
constexpr int kLineGap = 1;
// The scale's font is this many points smaller than the gauge's.
constexpr int kScaleFontReduction = 2;
constexpr LRESULT kErased = -1;

} // namespace

// A property that is read from its member and written through a setter.
#define GUARDED_FIELD(name, setter)                                                                                    \
    Property<Self>(                                                                                                    \
        #name, [](Self& self) { return self.name; }, [](Self& self, const auto& value) { self.setter(value); })

PUBLISH(TCustomProgressBar, TLabel, GUARDED_FIELD(min_val, SetMinVal).Default(0),
        GUARDED_FIELD(max_val, SetMaxVal).Default(100), GUARDED_FIELD(cur_val, SetCurVal).Default(0),
        GUARDED_FIELD(ok_val, SetOkVal).Default(50), GUARDED_FIELD(war_val, SetWarVal).Default(75),
        GUARDED_FIELD(Sign, SetSign), GUARDED_FIELD(line_height, SetLineH).Default(5),
        GUARDED_FIELD(left_offset, SetLOffset).Default(28), GUARDED_FIELD(right_offset, SetROffset).Default(15),
        GUARDED_FIELD(top_offset, SetTOffset).Default(10), GUARDED_FIELD(bottom_offset, SetBOffset).Default(35),
        GUARDED_FIELD(border_width, SetBorderWidth).Default(1), GUARDED_FIELD(draw_labels, SetDrawLabels).Default(true),
        GUARDED_FIELD(flat, SetFlat).Default(false), GUARDED_FIELD(solid, SetSolid).Default(false), FIELD(Icon),
        GUARDED_FIELD(bkgColor, SetBkgColor).Default(0x804000), GUARDED_FIELD(labColor, SetTxtColor).Default(clWhite),
        PROPERTY(GREEN4).Default(0x96B996), PROPERTY(GREEN6).Default(0xBBD2BB), PROPERTY(YELLOW1).Default(0x33DBDB),
        PROPERTY(YELLOW5).Default(0xABEFEF), PROPERTY(RED4).Default(0x9696DB), PROPERTY(RED6).Default(0xBBBBE7),
        PROPERTY(DisplayFormat), PROPERTY(Divided).Default(false))

void Customprogressbar::Register()
{
    RegisterClasses<TCustomProgressBar>();
}

TCustomProgressBar::TCustomProgressBar(TComponent* owner) : TLabel{owner}
{
    ControlStyle.Set(csOpaque, true);
    SetAutoSize(false);
    SetBounds(0, 0, kDefaultSize.Width, kDefaultSize.Height);
    GetFont().SetSize(kDefaultFontSize);
}

void TCustomProgressBar::SetMinVal(int value)
{
    Change(min_val, value);
    max_val = std::max(max_val, value);
    cur_val = std::max(cur_val, value);
}

void TCustomProgressBar::SetMaxVal(int value)
{
    Change(max_val, value);
    min_val = std::min(min_val, value);
    cur_val = std::min(cur_val, value);
}

void TCustomProgressBar::SetIcon(const TBitmap& picture)
{
    const int growth = picture.GetHeight() - Icon.GetHeight();
    Icon.Assign(picture);
    bottom_offset += growth;
    SetHeight(GetHeight() + growth);
    Invalidate();
}

int TCustomProgressBar::LineCount(int step) const
{
    return step > 0 ? (ColumnBottom() - top_offset - line_height) / step + 1 : 0;
}

// How many lines lie below a value. A range of kilobytes times a count of lines does not fit 32 bits.
int TCustomProgressBar::LevelOf(int value, int lineCount) const
{
    const std::int64_t range = std::int64_t{max_val} - min_val;
    return range > 0 ? static_cast<int>((std::int64_t{value} - min_val) * lineCount / range) : 0;
}

void TCustomProgressBar::WndProc(TMessage& message)
{
    if (message.Msg == WM_ERASEBKGND)
        ERBKGHandler(message);
    else
        TLabel::WndProc(message);
}

// The back buffer covers everything, so erasing would only flicker.
void TCustomProgressBar::ERBKGHandler(TMessage& message)
{
    message.Result = kErased;
}

void TCustomProgressBar::LabPaint()
{
    SetBounds(GetLeft(), GetTop(), std::max(GetWidth(), left_offset + right_offset + line_height),
              std::max(GetHeight(), top_offset + bottom_offset + kFewestLines * (line_height + kLineGap)));
    backBuffer_.SetSize(GetClientRect().Size());

    TCanvas& canvas = backBuffer_.GetCanvas();
    canvas.Brush.SetStyle(bsClear);
    DrawBackGround(canvas);
    DrawBorder(canvas);
    DrawLines(canvas);
    DrawTextA(canvas);
    DrawIcon(canvas);
    DrawCaption(canvas);
    GetCanvas().Draw(0, 0, backBuffer_);
}

void TCustomProgressBar::DrawBackGround(TCanvas& canvas) const
{
    canvas.FillRect({0, 0, GetWidth() - 1, GetHeight() - 1}, bkgColor);
}

void TCustomProgressBar::DrawBorder(TCanvas& canvas) const
{
    const int right = GetWidth() - 1;
    const int bottom = GetHeight() - 1;
    canvas.Pen.SetWidth(border_width);
    canvas.Pen.SetColor(flat ? bkgColor : clBtnShadow);
    canvas.Line({0, 0}, {0, bottom});
    canvas.Line({0, 0}, {right, 0});
    canvas.Pen.SetColor(flat ? bkgColor : clWhite);
    canvas.Line({right, bottom}, {right, 1});
    canvas.Line({right, bottom}, {1, bottom});
}

void TCustomProgressBar::DrawLines(TCanvas& canvas) const
{
    const int step = solid ? line_height : line_height + kLineGap;
    const int count = LineCount(step);
    const int okLines = LevelOf(ok_val, count);
    const int warLines = LevelOf(war_val, count);
    const int litLines = LevelOf(cur_val, count);
    // An unlit line has the colour of its own zone; the lit ones all have that of the zone which they reach.
    const TColor litColor = litLines <= okLines ? GREEN4 : litLines > warLines ? RED4 : YELLOW1;
    const int halfLine = line_height / 2;

    canvas.Pen.SetWidth(line_height);
    for (int line = 0; line < count; ++line) {
        const TColor unlitColor = line < okLines ? GREEN6 : line < warLines ? YELLOW5 : RED6;
        const int y = ColumnBottom() - step * line - halfLine;
        canvas.Pen.SetColor(line < litLines ? litColor : unlitColor);
        canvas.Line({left_offset + halfLine, y}, {GetWidth() - right_offset - halfLine - border_width, y});
    }
    if (Divided) {
        canvas.Pen.SetColor(bkgColor);
        canvas.Line({GetWidth() / 2, ColumnBottom()}, {GetWidth() / 2, ColumnBottom() - step * count - halfLine});
    }
}

void TCustomProgressBar::DrawScale(TCanvas& canvas) const
{
    const int size = GetFont().GetSize() - kScaleFontReduction;
    canvas.Font.SetSize(size);
    canvas.Font.SetColor(labColor);

    const int step = line_height + kLineGap;
    const int count = LineCount(step);
    const int digitWidth = size / 2 + 1;
    // The lowest number stands on its level and the highest hangs from it; the thresholds are in between.
    const std::pair<int, int> marks[] = {
        {min_val, size + 2}, {ok_val, size / 2}, {war_val, size / 2 - 2}, {max_val, 0}};
    for (const auto& [value, lift] : marks) {
        const AnsiString text = IntToStr(value);
        canvas.TextOut(left_offset - (Length(text) + 1) * digitWidth - 1,
                       ColumnBottom() - step * LevelOf(value, count) - lift, text);
    }
}

void TCustomProgressBar::DrawTextA(TCanvas& canvas) const
{
    canvas.Font.Assign(GetFont());
    canvas.Font.SetStyle({});
    if (draw_labels) {
        const TCanvasState state{canvas};
        DrawScale(canvas);
    }
    DrawCentered(canvas, ColumnBottom() + GetFont().GetSize() / 4, Format(DisplayFormat, cur_val));
}

void TCustomProgressBar::DrawIcon(TCanvas& canvas) const
{
    canvas.Draw((GetWidth() - Icon.GetWidth()) / 2, ColumnBottom() + 2 * GetFont().GetSize(), Icon);
}

void TCustomProgressBar::DrawCaption(TCanvas& canvas) const
{
    canvas.Font.Assign(GetFont());
    DrawCentered(canvas, top_offset - 2 * GetFont().GetSize(), GetCaption());
}

void TCustomProgressBar::DrawCentered(TCanvas& canvas, int y, std::string_view text) const
{
    canvas.TextOut((GetWidth() - canvas.TextWidth(text)) / 2, y, text);
}
