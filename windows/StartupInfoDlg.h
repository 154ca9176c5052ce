// Shows the directory, the command line and the environment of a process.
#pragma once

#include "toolkit/controls/Form.h"

class TEdit;
class TListBox;

class TStartupInfoDlg : public TForm
{
    PUBLISHED

public:
    explicit TStartupInfoDlg(TComponent* owner);

    // What can't be read stays empty.
    void ShowStartupInfo(DWORD pid);

private:
    bool DialogKey(WORD key, TShiftState shift) override;

    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TListBox* ListBox1 = nullptr;
};

inline TStartupInfoDlg* StartupInfoDlg = nullptr;
