// The base of the dialogs in which a value is typed: its text, its type and its radix. The choices stay between uses.
#pragma once

#include "toolkit/controls/Form.h"
#include "windows/MemoryValue.h"

class TComboBox;
class TMemo;

class TValueDlg : public TForm
{
    PUBLISHED

protected:
    using TForm::TForm;

    void Loaded() override;

    TValueFormat GetFormat() const;
    // The user has chosen another type or radix.
    virtual void FormatChanged() {}
    // OK was pressed with a well-formed value. False refuses it like a malformed one, and the dialog stays open.
    virtual bool Accept(const std::vector<BYTE>& bytes) = 0;

    TMemo* Val = nullptr;

private:
    void FormShow();
    void FormatListChange();
    void OKBtnClick();

    TComboBox* TypesList = nullptr;
    TComboBox* RadixList = nullptr;
};
