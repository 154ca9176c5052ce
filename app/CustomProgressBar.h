// A gauge: a column of lines like LEDs, lit from the bottom up to the value's level, with the caption above it, the
// value and a picture below it, and a scale beside it. It is drawn off screen and copied in one step.
#pragma once

#include "toolkit/controls/Label.h"
#include "toolkit/graphics/Bitmap.h"

class TCustomProgressBar : public TLabel
{
    PUBLISHED

public:
    explicit TCustomProgressBar(TComponent* owner);

    // A limit pushes the other limit and the value before it; the value and the thresholds stop at the limits.
    void SetMinVal(int value);
    void SetMaxVal(int value);
    void SetCurVal(int value) { Change(cur_val, IntoRange(value)); }
    void SetOkVal(int value) { Change(ok_val, IntoRange(value)); }
    void SetWarVal(int value) { Change(war_val, IntoRange(value)); }

    void SetLineH(int height) { Change(line_height, height); }
    void SetLOffset(int offset) { Change(left_offset, offset); }
    void SetROffset(int offset) { Change(right_offset, offset); }
    void SetTOffset(int offset) { Change(top_offset, offset); }
    void SetBOffset(int offset) { Change(bottom_offset, offset); }
    void SetBorderWidth(int width) { Change(border_width, width); }
    void SetDrawLabels(bool draw) { Change(draw_labels, draw); }
    void SetFlat(bool isFlat) { Change(flat, isFlat); }
    void SetSolid(bool isSolid) { Change(solid, isSolid); }
    void SetBkgColor(TColor color) { Change(bkgColor, color); }
    void SetTxtColor(TColor color) { Change(labColor, color); }
    void SetSign(std::string_view sign) { Change(Sign, AnsiString{sign}); }
    // A printf format, which is applied to cur_val.
    const AnsiString& GetDisplayFormat() const { return DisplayFormat; }
    void SetDisplayFormat(std::string_view format) { Change(DisplayFormat, AnsiString{format}); }
    // The picture gets a band of its own, by which the gauge grows.
    void SetIcon(const TBitmap& picture);

    // A change of these shows at the next repaint. Of each pair of colours the first is the lit one.
    TColor GetGREEN4() const { return GREEN4; }
    void SetGREEN4(TColor color) { GREEN4 = color; }
    TColor GetGREEN6() const { return GREEN6; }
    void SetGREEN6(TColor color) { GREEN6 = color; }
    TColor GetYELLOW1() const { return YELLOW1; }
    void SetYELLOW1(TColor color) { YELLOW1 = color; }
    TColor GetYELLOW5() const { return YELLOW5; }
    void SetYELLOW5(TColor color) { YELLOW5 = color; }
    TColor GetRED4() const { return RED4; }
    void SetRED4(TColor color) { RED4 = color; }
    TColor GetRED6() const { return RED6; }
    void SetRED6(TColor color) { RED6 = color; }
    // Whether each line has two halves.
    bool GetDivided() const { return Divided; }
    void SetDivided(bool divided) { Divided = divided; }

    void WndProc(TMessage& message) override;

    // Read these directly, and change them through the setters above.
    int min_val = 0;
    int max_val = 100;
    int cur_val = 0;
    int ok_val = 50;  // green up to here
    int war_val = 75; // then yellow up to here, then red
    int line_height = 5;
    int left_offset = 28;
    int top_offset = 10;
    int bottom_offset = 40;
    int right_offset = 15;
    int border_width = 1;
    bool draw_labels = true; // the scale
    bool flat = false;       // no frame
    bool solid = false;      // no gaps between the lines
    TColor bkgColor{0x804000};
    TColor labColor = clWhite; // of the scale
    AnsiString Sign;           // for the owner's use
    TBitmap Icon;

protected:
    void Paint() override { LabPaint(); }

private:
    template <class Value>
    void Change(Value& field, Value value)
    {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    int IntoRange(int value) const { return std::max(std::min(value, max_val), min_val); }
    int ColumnBottom() const { return GetHeight() - bottom_offset; }
    int LineCount(int step) const;
    int LevelOf(int value, int lineCount) const;

    static void ERBKGHandler(TMessage& message);
    void LabPaint();
    void DrawBackGround(TCanvas& canvas) const;
    void DrawBorder(TCanvas& canvas) const;
    void DrawLines(TCanvas& canvas) const;
    void DrawScale(TCanvas& canvas) const;
    void DrawTextA(TCanvas& canvas) const;
    void DrawIcon(TCanvas& canvas) const;
    void DrawCaption(TCanvas& canvas) const;
    void DrawCentered(TCanvas& canvas, int y, std::string_view text) const;

    TBitmap backBuffer_;
    TColor GREEN4{0x96B996};
    TColor GREEN6{0xBBD2BB};
    TColor YELLOW1{0x33DBDB};
    TColor YELLOW5{0xABEFEF};
    TColor RED4{0x9696DB};
    TColor RED6{0xBBBBE7};
    bool Divided = false;
    AnsiString DisplayFormat = "%d";
};

namespace Customprogressbar {

// Lets form descriptions name the class.
void Register();

} // namespace Customprogressbar
