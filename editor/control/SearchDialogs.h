// The library has no dialogs for find, replace and go to line. A host that wants them says here where they come from,
// or answers an editor's OnBeforeCreateDialog. They read and write Rizosettings::SearchSettings().
#pragma once

#include "editor/control/ClassOf.h"
#include "toolkit/controls/Form.h"

// Sent to a dialog before it is shown, with the editor and the command as parameters. A dialog that answers 0 is run
// modally and then freed. Any other is shown modelessly, and calls the editor's Find, Replace or GotoLine itself.
inline constexpr UINT kInitEditorDialog = 0x0857;

struct TRizoDialogSupply
{
    TWatched<TForm> Instance;
    // Used while there is no instance. The editor becomes the owner.
    TClassOf<TForm, TComponent*> Class;
};

inline TRizoDialogSupply FindDialog;
inline TRizoDialogSupply ReplaceDialog;
inline TRizoDialogSupply GotoLineDialog;
