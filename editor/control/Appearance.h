// The settings of what an editor draws around its text, the gutter aside: the margin, line numbers and dividing lines.
// Also those of its popup list.
#pragma once

#include "editor/control/EditPart.h"
#include "toolkit/core/StringList.h"
#include "toolkit/graphics/Brush.h"
#include "toolkit/graphics/Font.h"

class TRizoZidezaMargin : public TRizoEditPart
{
    PUBLISHED

public:
    explicit TRizoZidezaMargin(TCustomRizoEdit* edit = nullptr);

    // In columns.
    int GetPosition() const { return position_; }
    void SetPosition(int position);

    TPen Pen;
    TNotifyEvent OnChange;

private:
    int position_ = 80;
};

enum TRizoLineNumberOption : std::uint8_t { lnPaintOnGutter, lnPaintBeyondEof };
using TRizoLineNumberOptions = TSet<TRizoLineNumberOption>;

enum TRizoLineNumberAlignment : std::uint8_t { lnLeft, lnRight };

class TRizoLineNumbers : public TRizoEditPart
{
    PUBLISHED

public:
    using TRizoEditPart::TRizoEditPart;

    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible);
    TRizoLineNumberOptions GetOptions() const { return options_; }
    void SetOptions(TRizoLineNumberOptions options);
    bool ShownOnGutter() const { return visible_ && options_.Contains(lnPaintOnGutter); }
    bool ShownBesideGutter() const { return visible_ && !options_.Contains(lnPaintOnGutter); }
    // The pixels that the column has beyond its digits.
    int GetIndent() const { return indent_; }
    void SetIndent(int indent);
    // The number of the first line.
    int GetStartFrom() const { return startFrom_; }
    void SetStartFrom(int number);

    TColor GetColor() const { return color_; }
    void SetColor(TColor color);
    TColor GetBackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    TRizoLineNumberAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TRizoLineNumberAlignment alignment);

private:
    void Remeasure();

    bool visible_ = false;
    TRizoLineNumberOptions options_;
    int indent_ = 2;
    int startFrom_ = 0;
    TColor color_ = clBlack;
    TColor backColor_ = clWindow;
    TRizoLineNumberAlignment alignment_ = lnLeft;
};

enum TRizoLineDividerOption : std::uint8_t { ldSeparateLines, ldSeparateWrapLines, ldHighlightCurrentLine };
using TRizoLineDividerOptions = TSet<TRizoLineDividerOption>;

class TRizoLineDivider : public TRizoEditPart
{
    PUBLISHED

public:
    explicit TRizoLineDivider(TCustomRizoEdit* edit = nullptr);

    TRizoLineDividerOptions GetOptions() const { return options_; }
    void SetOptions(TRizoLineDividerOptions options);

    TPen Pen;
    // Fills the current line.
    TBrush Brush;

private:
    TRizoLineDividerOptions options_;
};

class TRizoPopupWindow : public TRizoEditPart
{
    PUBLISHED

public:
    TRizoPopupWindow();

    int Width;
    int Height;
    bool SizeAble = false;
    // The list shrinks to fit its items.
    bool AdjustSize = true;
    // What the list shows.
    TStringList Strings;
};

namespace Rizozideza {

// The font that a new editor has.
void AssignEditorFont(TFont& font);

} // namespace Rizozideza
