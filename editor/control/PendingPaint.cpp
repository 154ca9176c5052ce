// Empty bodies, to be deleted one by one as the real ones are written.
#include "editor/control/CustomEdit.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// clang-format off
int TCustomRizoEdit::GetLeftRulerIndent() { return {}; }
int TCustomRizoEdit::GetTopRulerIndent() { return {}; }
void TCustomRizoEdit::UpdateRulers() {}
void TCustomRizoEdit::RulerChanged(TObject* ruler, TObject* item) {}

#include "toolkit/core/Publish.h"
PUBLISH(TRizoZidezaRuler, TRizoEditPart, PROPERTY(Options).Default(0), PROPERTY(Units).Default(erMilimeters))
void TRizoZidezaRuler::SetOptions(TRizoEditRulerOptions options) { options_ = options; }
void TRizoZidezaRuler::SetUnits(TRizoRulerUnits units) { units_ = units; }
void TRizoZidezaRuler::UpdateUnits() {}
