// Asks for the value to find in the memory of a process. Open it with ShowModal.
#pragma once

#include "windows/ValueDlg.h"

class TCheckBox;

class TSearchDlg : public TValueDlg
{
    PUBLISHED

public:
    explicit TSearchDlg(TComponent* owner);

    bool GetIgnoreCase() const;

    // The pattern that was last confirmed with OK.
    std::vector<BYTE> Buf;

private:
    bool Accept(const std::vector<BYTE>& bytes) override;

    TCheckBox* IgnoreCase = nullptr;
};

inline TSearchDlg* SearchDlg = nullptr;
