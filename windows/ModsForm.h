// The modules that a process has loaded.
#pragma once

#include "windows/ChildListForm.h"

class TMenuItem;
class TStatusBar;

class TModsForm : public TChildListForm
{
    PUBLISHED

public:
    explicit TModsForm(TComponent* owner);

    void RefreshList() override;

private:
    AnsiString CaptionFor(const TMyProcess& process) const override;
    bool IsNumberColumn(int column) const override;
    std::optional<AnsiString> SelectedPath() const;

    void ModsListSelectItem();
    void CopyBtnClick();
    void VerInfoBtnClick();
    void iPropertiesClick();

    TListView* ModsList = nullptr;
    TStatusBar* StatusBar = nullptr;
    TToolButton* CopyBtn = nullptr;
    TToolButton* VerInfoBtn = nullptr;
    TMenuItem* iCopy = nullptr;
    TMenuItem* iVerInfo = nullptr;
};

inline TModsForm* ModsForm = nullptr;
