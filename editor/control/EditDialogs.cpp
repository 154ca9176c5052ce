// Running the dialogs that a host supplies for find, replace and go to line.
#include "editor/control/CustomEdit.h"
#include "editor/control/SearchDialogs.h"
#include "editor/text/SearchSettings.h"

namespace {

struct TDialogCommand
{
    TRizoCommand Command;
    const TRizoDialogSupply* Supply;
    void (TCustomRizoEdit::*Run)();
};

constexpr TDialogCommand kDialogCommands[] = {
    {cmdFind, &FindDialog, &TCustomRizoEdit::Find},
    {cmdReplace, &ReplaceDialog, &TCustomRizoEdit::Replace},
    {cmdGotoLine, &GotoLineDialog, &TCustomRizoEdit::GotoLine},
};

const TDialogCommand* FindDialogCommand(TRizoCommand command)
{
    const auto* found = std::ranges::find(kDialogCommands, command, &TDialogCommand::Command);
    return found != std::end(kDialogCommands) ? found : nullptr;
}

// What the dialog shows at first.
void PrepareSettings(TCustomRizoEdit& edit, TRizoCommand command)
{
    const TPoint caret = edit.GetCurrentPosition();
    if (command == cmdGotoLine) {
        Rizosettings::SearchSettings().GotoLineNumber = caret.Y + 1;
    } else if (edit.HasOption(eoFindTextAtCursor)) {
        Rizosettings::SearchSettings().TextToFind =
            edit.HasSelection() ? edit.GetSelText() : edit.GetEditSource().GetTextAt(caret, false);
    }
}

} // namespace

void TCustomRizoEdit::ExecuteDialog(TRizoCommand command)
{
    const TWatched self{this};
    const TDialogCommand* known = FindDialogCommand(command);
    TForm* form = nullptr;
    bool modal = true;
    if (known == nullptr || !CreateEditorDlg(command, form, modal))
        return;
    if (!modal)
        return form->Show();

    const TWatched dialog{form};
    const ScopeExit freeDialog{[&] {
        if (dialog)
            dialog->Free();
    }};
    if (form->ShowModal() != mrCancel && self)
        (this->*known->Run)();
}

bool TCustomRizoEdit::CreateEditorDlg(TRizoCommand command, TForm*& form, bool& modal)
{
    const TWatched self{this};
    form = nullptr;
    modal = true;
    bool handled = false;
    OnBeforeCreateDialog(this, command, form, modal, handled);
    const TDialogCommand* known = FindDialogCommand(command);
    if (handled || !self || known == nullptr)
        return self && form != nullptr;

    PrepareSettings(*this, command);
    if (known->Supply->Instance)
        form = known->Supply->Instance.get();
    else if (known->Supply->Class)
        form = known->Supply->Class.Create(this).release();
    if (form == nullptr)
        return false;

    const TWatched dialog{form};
    modal = form->Send(kInitEditorDialog, reinterpret_cast<WPARAM>(this), command) == 0;
    if (self && dialog)
        OnAfterCreateDialog(this, command, form);
    return self && dialog;
}

// The column that is kept is the one in the window: far into a wrapped line, that of the text would lie outside it.
void TCustomRizoEdit::GotoLine()
{
    PlaceCaret({GetCaretPos().X, Offset(Rizosettings::SearchSettings().GotoLineNumber, -1)});
}
