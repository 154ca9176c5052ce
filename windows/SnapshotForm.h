// Shows a report and saves it to a file.
#pragma once

#include "toolkit/controls/Form.h"

class TMemo;
class TSaveDialog;

class TSnapshotForm : public TForm
{
    PUBLISHED

public:
    explicit TSnapshotForm(TComponent* owner);

    // Modal. The lines of the report end in CR LF.
    void ShowReport(std::string_view caption, std::string_view report);

private:
    void SaveBtnClick();

    TMemo* Memo = nullptr;
    TSaveDialog* SaveDlg = nullptr;
};

inline TSnapshotForm* SnapshotForm = nullptr;
