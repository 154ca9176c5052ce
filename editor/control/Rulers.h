// An editor's rulers: which of the two it shows, and in what units. A ruler exists while it is shown.
#pragma once

#include "editor/control/EditPart.h"
#include "editor/widgets/RulerUnits.h"
#include "toolkit/core/Component.h"

class TRizoRuler;

enum TRizoEditRulerOption : std::uint8_t { roVertRuler, roHorzRuler };
using TRizoEditRulerOptions = TSet<TRizoEditRulerOption>;

class TRizoZidezaRuler : public TRizoEditPart
{
    PUBLISHED

public:
    using TRizoEditPart::TRizoEditPart;

    // Takes the options alone.
    void Assign(const TPersistent& source) override;

    TRizoEditRulerOptions GetOptions() const { return options_; }
    void SetOptions(TRizoEditRulerOptions options);
    TRizoRulerUnits GetUnits() const { return units_; }
    void SetUnits(TRizoRulerUnits units);
    // Gives the rulers the units and the size of a character.
    void UpdateUnits();
    void RecreateRulers();

    // Null unless it is shown.
    TRizoRuler* GetHorzRuler() const { return horzRuler_.get(); }
    TRizoRuler* GetVertRuler() const { return vertRuler_.get(); }
    bool HorzRulerVisible() const { return GetHorzRuler() != nullptr; }
    bool VertRulerVisible() const { return GetVertRuler() != nullptr; }

private:
    void ShowRulers(TRizoEditRulerOptions shown);
    TRizoRuler* CreateRuler(TRizoEditRulerOption which);

    TRizoEditRulerOptions options_;
    TRizoRulerUnits units_ = erMilimeters;
    // The editor owns them.
    TWatched<TRizoRuler> horzRuler_;
    TWatched<TRizoRuler> vertRuler_;
};
