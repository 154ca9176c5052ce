// Saves a list as a text table: asks for the file, then for code page and frame. The choices stay for the next time.
#pragma once

#include "toolkit/controls/Form.h"

class TCheckBox;
class TListView;
class TRadioGroup;
class TSaveDialog;

class TSaveTableDlg : public TForm
{
    PUBLISHED

public:
    explicit TSaveTableDlg(TComponent* owner);

    void Save(TListView* list);

private:
    TSaveDialog* SaveDialog = nullptr;
    TRadioGroup* CodePage = nullptr;
    TCheckBox* Decoration = nullptr;
};

inline TSaveTableDlg* SaveTableDlg = nullptr;
