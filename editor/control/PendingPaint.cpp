// Empty bodies, to be deleted one by one as the real ones are written.
#include "editor/control/CustomEdit.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// clang-format off
void TCustomRizoEdit::UpdateScrollBars() {}
void TCustomRizoEdit::UpdateScrollPos() {}
void TCustomRizoEdit::ProcessVScroll(int code, int position) {}
void TCustomRizoEdit::DoScroll(bool vertical, int code) {}
void TCustomRizoEdit::DoScrollHint(int line, int page, AnsiString& hint) {}
void TCustomRizoEdit::DoVScroll(int code, int position) {}
void TCustomRizoEdit::DoHScroll(int code, int position) {}
int TCustomRizoEdit::GetLeftRulerIndent() { return {}; }
int TCustomRizoEdit::GetTopRulerIndent() { return {}; }
void TCustomRizoEdit::UpdateRulers() {}
void TCustomRizoEdit::RulerChanged(TObject* ruler, TObject* item) {}
void TCustomRizoEdit::PaintBackground() {}
char TCustomRizoEdit::GetFmtMark(TRizoFormattingMark mark) { return {}; }
void TCustomRizoEdit::DoGetDrawStyle(int line, int character, std::uint16_t& style) {}
int TCustomRizoEdit::GetGutterImageIndex(TPoint pixel, int line) { return {}; }
void TCustomRizoEdit::Paint() {}

#include "toolkit/core/Publish.h"
PUBLISH(TRizoZidezaRuler, TRizoEditPart, PROPERTY(Options).Default(0), PROPERTY(Units).Default(erMilimeters))
void TRizoZidezaRuler::SetOptions(TRizoEditRulerOptions options) { options_ = options; }
void TRizoZidezaRuler::SetUnits(TRizoRulerUnits units) { units_ = units; }
void TRizoZidezaRuler::UpdateUnits() {}
