// What tests of the program's own windows share: reading their lists, and answering for the user.
#pragma once

#include "sysinfo/MyProcess.h"
#include "tests/support/Gui.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/ListView.h"

// Throws when there is none.
TListItem& RowWith(const TListView& list, int column, std::string_view text);

// From top to bottom.
std::vector<AnsiString> ColumnTexts(const TListView& list, int column);
void ClickHeader(TListView& list, int column);
// With the mouse; the form must be on the screen.
void ClickToolButton(const TComponent& form, std::string_view name);

// The object of a running process, as a refresh makes it and keeps it up to date.
TMyProcess ReadProcess(DWORD pid);
void RereadProcess(TMyProcess& process);

// Answers the next run of a file dialog with the name of a file that is not there yet, and deletes that in the end.
class TChosenFile : NonCopyable
{
public:
    explicit TChosenFile(TSaveDialog& dialog, int answer = IDOK);
    ~TChosenFile();

    const AnsiString Path = "C:\\Chosen file.txt";

private:
    TWhen answer_;
};
