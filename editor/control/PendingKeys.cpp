// Empty bodies, to be deleted one by one as the real ones are written.
#include "editor/control/CustomEdit.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// clang-format off
void TCustomRizoEdit::Toggle(TRizoCommand command) {}
void TCustomRizoEdit::KeyDown(WORD& key, TShiftState shift) {}
void TCustomRizoEdit::KeyUp(WORD& key, TShiftState shift) {}
void TCustomRizoEdit::KeyPress(char& key) {}
void TCustomRizoEdit::Navigate(TRizoCommand command) {}
void TCustomRizoEdit::SelectStreamBlock(TRizoCommand command) {}
void TCustomRizoEdit::SelectSquareBlock(TRizoCommand command) {}
void TCustomRizoEdit::ProcessKey(TRizoCommand command) {}
void TCustomRizoEdit::InsertStr(TRizoCommand command) {}
void TCustomRizoEdit::DeleteStr(TRizoCommand command) {}
void TCustomRizoEdit::UndoOrRedo(TRizoCommand command) {}
void TCustomRizoEdit::ProcessBlock(TRizoCommand command) {}
void TCustomRizoEdit::MarkWord() {}
void TCustomRizoEdit::SelectLine() {}
void TCustomRizoEdit::DeleteBlock() {}
void TCustomRizoEdit::PasteStrings(const TStrings& strings, TRizoSelType type) {}
bool TCustomRizoEdit::CanPaste() const { return {}; }
void TCustomRizoEdit::CopyBlock() {}
void TCustomRizoEdit::CutBlock() {}
void TCustomRizoEdit::PasteBlock() {}
void TCustomRizoEdit::SetSelText(std::string_view text) {}
