#include "windows/VersionDlg.h"

#include "sysinfo/Utils.h"
#include "sysinfo/Version.h"
#include "toolkit/controls/Edit.h"
#include "toolkit/core/Publish.h"
#include "windows/Messages.h"

namespace {

constexpr DWORD kTextSize = 256;

} // namespace

PUBLISH(TVersionDlg, TForm, CHILD(Edit1), CHILD(Edit2), CHILD(Edit3), CHILD(Edit4), CHILD(Edit5), CHILD(Edit6),
        CHILD(Edit7), CHILD(Edit8), CHILD(Edit9), CHILD(Edit10))

TVersionDlg::TVersionDlg(TComponent* owner) : TForm{owner}
{
    LoadForm("VersionDlg");
}

void TVersionDlg::ShowVersionInfo(const AnsiString& fileName)
{
    char text[kTextSize];
    if (!GetVersionString(fileName.c_str(), "FileVersion", text, kTextSize))
        return ShowError("Невозможно получить информацию о версии файла");
    Edit1->SetText(text);
    GetFileCreateDateTime(fileName.c_str(), text);
    Edit2->SetText(text);
    GetFileWriteDateTime(fileName.c_str(), text);
    Edit3->SetText(text);

    const std::pair<TEdit*, const char*> values[] = {
        {Edit4, "CompanyName"},    {Edit5, "InternalName"},    {Edit6, "VersionLanguage"}, {Edit7, "OriginalFilename"},
        {Edit8, "ProductVersion"}, {Edit9, "FileDescription"}, {Edit10, "ProductName"},
    };
    for (const auto& [edit, name] : values) {
        GetVersionString(fileName.c_str(), name, text, kTextSize);
        edit->SetText(text);
    }
    ShowModal();
}
