// Finds the processes that have loaded a module, and ends the chosen ones. Open it with ShowModal.
#pragma once

#include "sysinfo/Identity.h"
#include "toolkit/controls/Form.h"
#include "windows/ListSort.h"

class TButton;
class TEdit;
class TListColumn;
class TListView;

class TModSearchDlg : public TForm
{
    PUBLISHED

public:
    explicit TModSearchDlg(TComponent* owner);

private:
    void SortRows();
    bool KillFoundProcess(DWORD pid) const;

    void FormShow();
    void SearchBtnClick();
    void TerminateBtnClick();
    void ModsListColumnClick(TObject* sender, TListColumn* column);
    void ModsListSelectItem();

    TEdit* ModName = nullptr;
    TListView* ModsList = nullptr;
    TButton* TerminateBtn = nullptr;
    TListSort sort_;
    // Who had which id when the search began. The rows may stand for hours.
    std::vector<TIdentity> processes_;
};

inline TModSearchDlg* ModSearchDlg = nullptr;
