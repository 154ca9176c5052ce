#include "windows/SnapshotForm.h"

#include "placement/FormStorage.h"
#include "toolkit/controls/Dialogs.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/core/ClassRegistry.h"
#include "toolkit/core/Files.h"
#include "toolkit/core/Publish.h"

PUBLISH(TSnapshotForm, TForm, CHILD(Memo), CHILD(SaveDlg), HANDLER(SaveBtnClick))

TSnapshotForm::TSnapshotForm(TComponent* owner) : TForm{owner}
{
    RegisterClasses<TFormStorage>();
    LoadForm("SnapshotForm");
}

void TSnapshotForm::ShowReport(std::string_view caption, std::string_view report)
{
    SetCaption(caption);
    Memo->SetText(report);
    ShowModal();
}

void TSnapshotForm::SaveBtnClick()
{
    if (SaveDlg->Execute())
        SaveFile(SaveDlg->FileName, Memo->GetText());
}
