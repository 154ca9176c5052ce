// The open handles of a process. A refresh lists them in the system's order, whatever the header's arrow says.
#pragma once

#include "windows/ChildListForm.h"

class TStatusBar;

class TFrmHandles : public TChildListForm
{
    PUBLISHED

public:
    explicit TFrmHandles(TComponent* owner);

    void RefreshList() override;

private:
    AnsiString CaptionFor(const TMyProcess& process) const override;
    bool IsNumberColumn(int column) const override;

    TListView* LVHandles = nullptr;
    TStatusBar* StatusBar = nullptr;
};

inline TFrmHandles* FrmHandles = nullptr;
