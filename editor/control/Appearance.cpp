#include "editor/control/Appearance.h"

#include "editor/control/CustomEdit.h"
#include "toolkit/controls/Screen.h"
#include "toolkit/core/Publish.h"

PUBLISH(TRizoZidezaMargin, TRizoEditPart, FIELD(Pen), PROPERTY(Position).Default(80))

TRizoZidezaMargin::TRizoZidezaMargin(TCustomRizoEdit* edit) : TRizoEditPart{edit}
{
    Pen.SetColor(clBtnShadow);
    Pen.OnChange = [this](TObject*) {
        if (LimitWidth(Pen))
            return;
        InvalidateEdit();
        OnChange(this);
    };
}

void TRizoZidezaMargin::SetPosition(int position)
{
    if (!Change(position_, position))
        return;
    UpdateEditLayout();
    OnChange(this);
}

PUBLISH(TRizoLineNumbers, TRizoEditPart, PROPERTY(Color).Default(clBlack), PROPERTY(BackColor).Default(clWindow),
        PROPERTY(Options).Default(0), PROPERTY(Visible).Default(false), PROPERTY(Alignment).Default(lnLeft),
        PROPERTY(Indent).Default(2), PROPERTY(StartFrom).Default(0))

void TRizoLineNumbers::SetVisible(bool visible)
{
    if (Change(visible_, visible))
        Remeasure();
}

void TRizoLineNumbers::SetOptions(TRizoLineNumberOptions options)
{
    if (Change(options_, options))
        Remeasure();
}

void TRizoLineNumbers::SetIndent(int indent)
{
    if (Change(indent_, indent))
        Remeasure();
}

void TRizoLineNumbers::SetStartFrom(int number)
{
    if (Change(startFrom_, std::max(number, 0)))
        Remeasure();
}

void TRizoLineNumbers::SetColor(TColor color)
{
    if (Change(color_, color))
        InvalidateEdit();
}

void TRizoLineNumbers::SetBackColor(TColor color)
{
    if (Change(backColor_, color))
        InvalidateEdit();
}

void TRizoLineNumbers::SetAlignment(TRizoLineNumberAlignment alignment)
{
    if (Change(alignment_, alignment))
        InvalidateEdit();
}

void TRizoLineNumbers::Remeasure()
{
    if (GetEdit() != nullptr && !GetEdit()->UpdateLineNumbers(true))
        UpdateEditLayout();
}

PUBLISH(TRizoLineDivider, TRizoEditPart, PROPERTY(Options).Default(0), FIELD(Pen), FIELD(Brush))

TRizoLineDivider::TRizoLineDivider(TCustomRizoEdit* edit) : TRizoEditPart{edit}
{
    Brush.SetColor(clBtnShadow);
    Pen.OnChange = Brush.OnChange = [this](TObject*) {
        if (!LimitWidth(Pen))
            InvalidateEdit();
    };
}

void TRizoLineDivider::SetOptions(TRizoLineDividerOptions options)
{
    if (Change(options_, options))
        InvalidateEdit();
}

PUBLISH(TRizoPopupWindow, TRizoEditPart, FIELD(Height), FIELD(Width), FIELD(SizeAble).Default(false),
        FIELD(AdjustSize).Default(true))

TRizoPopupWindow::TRizoPopupWindow() : Width{Screen().GetWidth() / 4}, Height{Screen().GetHeight() / 4} {}

void Rizozideza::AssignEditorFont(TFont& font)
{
    font.SetName("Courier New");
    font.SetSize(10);
}
