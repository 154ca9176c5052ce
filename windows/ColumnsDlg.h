// The dialog in which the user chooses the columns of the process list.
#pragma once

#include "toolkit/controls/Form.h"

class TCheckListBox;

class TColumnsDlg : public TForm
{
    PUBLISHED

public:
    explicit TColumnsDlg(TComponent* owner);

    // A ColumnBit for each chosen column: set it before showing the dialog, read it after OK.
    DWORD Columns = 0;

private:
    void FormShow();
    void ColsListClickCheck();
    void OKBtnClick();

    TCheckListBox* ColsList = nullptr;
};

inline TColumnsDlg* ColumnsDlg;
