#include "windows/SaveTableDlg.h"

#include "sysinfo/SaveTable.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/RadioGroup.h"
#include "toolkit/core/Publish.h"
#include "windows/Messages.h"

PUBLISH(TSaveTableDlg, TForm, CHILD(SaveDialog), CHILD(CodePage), CHILD(Decoration))

TSaveTableDlg::TSaveTableDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("SaveTableDlg");
}

void TSaveTableDlg::Save(TListView* list)
{
    if (!SaveDialog->Execute() || ShowModal() != mrOk)
        return;
    const auto codePage = static_cast<TTableCodePage>(CodePage->GetItemIndex());
    // Only the DOS code page has characters for drawing boxes.
    const TTableDecoration frame = codePage == tcpDos ? tdBoxFrame : tdAsciiFrame;
    const TTableDecoration decoration = Decoration->GetChecked() ? frame : tdNone;
    if (!SaveListView(list->GetHandle(), SaveDialog->FileName.c_str(), codePage, decoration))
        ShowError("Невозможно сохранить таблицу", MB_ICONSTOP);
}
