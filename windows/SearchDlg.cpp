#include "windows/SearchDlg.h"

#include "toolkit/controls/CheckBox.h"
#include "toolkit/core/Publish.h"

PUBLISH(TSearchDlg, TValueDlg, CHILD(IgnoreCase))

TSearchDlg::TSearchDlg(TComponent* owner) : TValueDlg{owner}
{
    LoadForm("SearchDlg");
}

bool TSearchDlg::GetIgnoreCase() const
{
    return IgnoreCase->GetChecked();
}

bool TSearchDlg::Accept(const std::vector<BYTE>& bytes)
{
    if (bytes.empty())
        return false;
    Buf = bytes;
    return true;
}
