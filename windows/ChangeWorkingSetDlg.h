// Asks for the limits of a working set, in kilobytes.
#pragma once

#include "toolkit/controls/Form.h"

class TEdit;

class TChangeWorkingSetDlg : public TForm
{
    PUBLISHED

public:
    explicit TChangeWorkingSetDlg(TComponent* owner);

    // In bytes. Set them before ShowModal, and read them after mrOk.
    SIZE_T MinSize = 0;
    SIZE_T MaxSize = 0;

private:
    void FormShow();
    void OKBtnClick();

    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
};

inline TChangeWorkingSetDlg* ChangeWorkingSetDlg = nullptr;
