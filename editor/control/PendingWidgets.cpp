// Empty bodies, to be deleted one by one as the real ones are written.
#include "editor/control/CustomEdit.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// clang-format off
void TCustomRizoEdit::ShowPopupHint(std::string_view text, TPoint screenPoint, bool autoHide) {}
void TCustomRizoEdit::HidePopupHint() {}
void TCustomRizoEdit::ShowCodeTemplates(TRizoCommand command) {}
void TCustomRizoEdit::ScheduleCompletion(char key) {}
void TCustomRizoEdit::DisableAutoCompleteTimer() {}
void TCustomRizoEdit::DoCodeCompletion() {}
void TCustomRizoEdit::FindBracket(TRizoCommand command) {}
bool TCustomRizoEdit::CheckBrackets(TPoint point) const { return {}; }
void TCustomRizoEdit::HighlightBrackets() {}
