// Text fields: TEdit of one line, TMemo of many. The lines of a memo's text end in CR LF.
#pragma once

#include "toolkit/controls/SystemControl.h"

class TCustomEdit : public TFieldControl
{
    PUBLISHED

public:
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // How much the user can type; 0 for no limit.
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    void Clear() { SetText(""); }
    void SelectAll() { Tell(EM_SETSEL, 0, -1); }

    // After typing and after SetText alike.
    TNotifyEvent OnChange;

protected:
    TCustomEdit(TComponent* owner, TSize size);

    void CreateWnd() override;
    void ReflectedCommand(WORD code, WORD id) override;
    void TextChanged() override;

private:
    int maxLength_ = 0;
    bool readOnly_ = false;
    bool hearsWindow_ = false;
};

class TEdit : public TCustomEdit
{
public:
    explicit TEdit(TComponent* owner);

protected:
    void CreateParams(TCreateParams& params) const override;
};

class TMemo : public TCustomEdit
{
    PUBLISHED

public:
    explicit TMemo(TComponent* owner);

    // Lines wrap unless there is a horizontal one.
    TScrollStyle GetScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle bars) { SetCreationValue(scrollBars_, bars); }

    void WndProc(TMessage& message) override;

    // Without it Enter presses the form's default button.
    bool WantReturns = true;

protected:
    void CreateParams(TCreateParams& params) const override;
    void KeyPress(char& key) override;

private:
    TScrollStyle scrollBars_ = ssNone;
};
