// Empty bodies, to be deleted one by one as the real ones are written.
#include "editor/control/CustomEdit.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// clang-format off
void TCustomRizoEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {}
void TCustomRizoEdit::MouseMove(TShiftState shift, int x, int y) {}
void TCustomRizoEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {}
void TCustomRizoEdit::DblClick() {}
bool TCustomRizoEdit::MoveBlock(bool move) { return {}; }
void TCustomRizoEdit::MouseSelect() {}
void TCustomRizoEdit::DisableSelTimer() {}
void TCustomRizoEdit::ToggleBookMark(TRizoCommand number) {}
void TCustomRizoEdit::GoToBookMark(TRizoCommand number) {}
void TCustomRizoEdit::GutterClick(int line, int imageIndex) {}
void TCustomRizoEdit::GutterDblClick(int line, int imageIndex) {}
bool TCustomRizoEdit::UrlAtPoint(TPoint pixel) { return {}; }
void TCustomRizoEdit::ProcessUrl(TPoint point) {}
void TCustomRizoEdit::JumpToUrl(std::string_view url) {}
void TCustomRizoEdit::ExecuteDialog(TRizoCommand command) {}
void TCustomRizoEdit::FindNext(TRizoCommand command) {}
void TCustomRizoEdit::InitIncrementalSearch(TRizoCommand command) {}
bool TCustomRizoEdit::InIncrementalSearch() const { return {}; }
bool TCustomRizoEdit::IncrementalSearch(std::string_view text, bool remove) { return {}; }
void TCustomRizoEdit::DoneIncrementalSearch() {}
void TCustomRizoEdit::CheckIncrementalSearch() {}
