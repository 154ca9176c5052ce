#include "editor/control/Rulers.h"

#include "editor/control/CustomEdit.h"
#include "editor/widgets/Ruler.h"
#include "toolkit/core/Publish.h"

PUBLISH(TRizoZidezaRuler, TRizoEditPart, PROPERTY(Options).Default(0), PROPERTY(Units).Default(erMilimeters))

void TRizoZidezaRuler::Assign(const TPersistent& source)
{
    if (const auto* other = dynamic_cast<const TRizoZidezaRuler*>(&source))
        SetOptions(other->options_);
    else
        TRizoEditPart::Assign(source);
}

void TRizoZidezaRuler::SetOptions(TRizoEditRulerOptions options)
{
    if (Change(options_, options))
        ShowRulers(options_);
}

void TRizoZidezaRuler::RecreateRulers()
{
    ShowRulers({});
    ShowRulers(options_);
}

void TRizoZidezaRuler::ShowRulers(TRizoEditRulerOptions shown)
{
    if (GetEdit() == nullptr)
        return;
    for (const TRizoEditRulerOption which : {roHorzRuler, roVertRuler}) {
        TWatched<TRizoRuler>& ruler = which == roHorzRuler ? horzRuler_ : vertRuler_;
        if (shown.Contains(which) && !ruler)
            ruler = CreateRuler(which);
        else if (!shown.Contains(which) && ruler)
            ruler->Free();
    }
    UpdateUnits();
    UpdateEditLayout();
}

TRizoRuler* TRizoZidezaRuler::CreateRuler(TRizoEditRulerOption which)
{
    auto* ruler = GetEdit()->CreateOwned<TRizoRuler>();
    ruler->SetOrientation(which == roVertRuler ? roVertical : roHorizontal);
    ruler->SetAlign(which == roVertRuler ? alLeft : alTop);
    ruler->OnRulerChange = {GetEdit(), &TCustomRizoEdit::RulerChanged};
    ruler->SetParent(GetEdit());
    return ruler;
}

void TRizoZidezaRuler::SetUnits(TRizoRulerUnits units)
{
    if (Change(units_, units))
        UpdateUnits();
}

void TRizoZidezaRuler::UpdateUnits()
{
    const auto update = [this](TRizoRuler* ruler, int (TCustomRizoPainter::*cellSize)()) {
        if (ruler == nullptr)
            return;
        ruler->SetUnits(units_);
        if (units_ == erCharacters)
            ruler->SetPixelsPerMark((GetEdit()->GetPainter().*cellSize)());
    };
    update(GetHorzRuler(), &TCustomRizoPainter::GetDefaultCharWidth);
    update(GetVertRuler(), &TCustomRizoPainter::GetDefaultLineHeight);
}
