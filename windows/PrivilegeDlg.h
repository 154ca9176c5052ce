// Asks which privileges of a process are to be enabled.
#pragma once

#include "sysinfo/Token.h"
#include "toolkit/controls/Form.h"

class TCheckListBox;

class TPrivilegeDlg : public TForm
{
    PUBLISHED

public:
    explicit TPrivilegeDlg(TComponent* owner);

    // On OK the privileges take the user's choice. True when that has changed one of them.
    bool Execute(std::span<TPrivilege> privileges);

private:
    void FormShow();

    TCheckListBox* PrivList = nullptr;
};

inline TPrivilegeDlg* PrivilegeDlg = nullptr;
