// The about box. Its texts are in its form.
#pragma once

#include "toolkit/controls/Form.h"

class TAboutDlg : public TForm
{
public:
    explicit TAboutDlg(TComponent* owner) : TForm{owner} { LoadForm("AboutDlg"); }
};

inline TAboutDlg* AboutDlg = nullptr;
