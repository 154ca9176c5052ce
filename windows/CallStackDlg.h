// Shows a thread's instruction pointer and the return addresses on its stack.
#pragma once

#include "toolkit/controls/Form.h"

class TLabel;
class TListBox;
class TStrings;

class TCallStackDlg : public TForm
{
    PUBLISHED

public:
    explicit TCallStackDlg(TComponent* owner);

    void Execute(const TStrings& lines, DWORD instructionPointer);

private:
    TLabel* IP = nullptr;
    TListBox* CallStack = nullptr;
};

inline TCallStackDlg* CallStackDlg = nullptr;
