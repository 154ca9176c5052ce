// Message boxes, the input box and the file dialog. Each disables all the program's windows while it is open, and
// timers go on ticking.
#pragma once

#include "toolkit/controls/ModalResult.h"
#include "toolkit/core/Component.h"

#include <windows.h>

#include <optional>

// The system's message box: takes MB_* flags and returns IDOK, IDYES and the like. It belongs to the active window
// of the program, or to the given one, and stays in front of it.
int ShowMessageBox(std::string_view text, std::string_view caption, UINT flags);
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags);

enum TMsgDlgType : std::uint8_t { mtWarning, mtError };
enum TMsgDlgButton : std::uint8_t { mbOK, mbYes, mbNo, mbCancel, mbAll };
using TMsgDlgButtons = TSet<TMsgDlgButton>;

// A message box with any choice of buttons. Esc and the close box answer mrCancel.
TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons);

// Asks for a line of text; gives nothing when cancelled.
std::optional<AnsiString> InputQuery(std::string_view caption, std::string_view prompt, std::string_view initialText);

enum TOpenOption : std::uint8_t { ofOverwritePrompt, ofHideReadOnly, ofPathMustExist, ofEnableSizing };
using TOpenOptions = TSet<TOpenOption>;

class TSaveDialog : public TComponent
{
    PUBLISHED

public:
    using TComponent::TComponent;

    // True when the user has chosen a name, which is then in FileName.
    bool Execute();

    AnsiString Title;
    AnsiString FileName;
    AnsiString DefaultExt;
    // Descriptions and masks in turn: "Texts|*.txt|All|*.*".
    AnsiString Filter;
    TOpenOptions Options{ofHideReadOnly, ofEnableSizing};

private:
    DWORD filterIndex_ = 1;
};
