#include "windows/ColumnsDlg.h"

#include "toolkit/controls/CheckListBox.h"
#include "toolkit/core/Publish.h"
#include "windows/Columns.h"

PUBLISH(TColumnsDlg, TForm, CHILD(ColsList), HANDLER(FormShow), HANDLER(ColsListClickCheck), HANDLER(OKBtnClick))

TColumnsDlg::TColumnsDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("ColumnsDlg");
    for (const ColumnInfo& column : ColInfo)
        ColsList->GetItems().Add(Format("%s (%s)", column.FullName, column.DisplayName));
}

void TColumnsDlg::FormShow()
{
    for (int column = 0; column < kProcessColumnCount; ++column)
        ColsList->SetChecked(column, (Columns & ColumnBit(column)) != 0);
    ColsList->SetItemIndex(0);
    ColsList->SetFocus();
}

// The name is the caption of a row, so the list can't do without it.
void TColumnsDlg::ColsListClickCheck()
{
    ColsList->SetChecked(colImageName, true);
}

void TColumnsDlg::OKBtnClick()
{
    Columns = 0;
    for (int column = 0; column < kProcessColumnCount; ++column) {
        if (ColsList->GetChecked(column))
            Columns |= ColumnBit(column);
    }
}
