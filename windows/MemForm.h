// The memory map: every region of a process's address space, with totals by state and by type.
#pragma once

#include "windows/ChildListForm.h"

class TStatusBar;

class TMemForm : public TChildListForm
{
    PUBLISHED

public:
    explicit TMemForm(TComponent* owner);

    void RefreshList() override;

private:
    AnsiString CaptionFor(const TMyProcess& process) const override;
    bool IsNumberColumn(int column) const override;

    TListView* MemList = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TStatusBar* StatusBar2 = nullptr;
};

inline TMemForm* MemForm = nullptr;
