// Shows a file's version resource and its times.
#pragma once

#include "toolkit/controls/Form.h"

class TEdit;

class TVersionDlg : public TForm
{
    PUBLISHED

public:
    explicit TVersionDlg(TComponent* owner);

    // A file without the resource gets a message instead.
    void ShowVersionInfo(const AnsiString& fileName);

private:
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit10 = nullptr;
};

inline TVersionDlg* VersionDlg = nullptr;
