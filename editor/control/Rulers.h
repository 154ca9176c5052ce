// An editor's rulers: which of the two it shows, and in what units.
#pragma once

#include "editor/control/EditPart.h"
#include "editor/widgets/RulerUnits.h"

enum TRizoEditRulerOption : std::uint8_t { roVertRuler, roHorzRuler };
using TRizoEditRulerOptions = TSet<TRizoEditRulerOption>;

class TRizoZidezaRuler : public TRizoEditPart
{
    PUBLISHED

public:
    using TRizoEditPart::TRizoEditPart;

    TRizoEditRulerOptions GetOptions() const { return options_; }
    void SetOptions(TRizoEditRulerOptions options);
    TRizoRulerUnits GetUnits() const { return units_; }
    void SetUnits(TRizoRulerUnits units);
    // Gives the rulers the units and the size of a character.
    void UpdateUnits();

private:
    TRizoEditRulerOptions options_;
    TRizoRulerUnits units_ = erMilimeters;
};
