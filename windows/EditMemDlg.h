// Shows the value at an address of another process and writes a new one there.
#pragma once

#include "windows/ValueDlg.h"

class TButton;
class TEdit;

class TEditMemDlg : public TValueDlg
{
    PUBLISHED

public:
    explicit TEditMemDlg(TComponent* owner);

    // The handle is for reading, and while it is open the id can't go to another process. True when the memory may
    // have changed.
    bool Execute(HANDLE process, DWORD processId, DWORD address);

private:
    void FormatChanged() override { GetData(); }
    bool Accept(const std::vector<BYTE>& bytes) override;

    void SetAddress(DWORD address);
    void GetData();

    void AddrEditChange();
    void Button1Click();
    void ValChange() { edited_ = true; }
    void ValKeyPress(TObject* sender, char& key);

    TEdit* AddrEdit = nullptr;
    TButton* Button1 = nullptr;
    TButton* OKBtn = nullptr;

    HANDLE hProcess = nullptr;
    DWORD ProcessId = 0;
    DWORD Addr = 0;
    bool edited_ = false;
};

inline TEditMemDlg* EditMemDlg = nullptr;
