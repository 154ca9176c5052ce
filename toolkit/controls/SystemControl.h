// The bases of the controls that wrap one of the system's own.
#pragma once

#include "toolkit/controls/WinControl.h"

class TSystemControl : public TWinControl
{
public:
    // Sends a message if the window exists, and answers 0 if not. `lParam` is a number or a pointer.
    template <class Parameter = LPARAM>
    LRESULT Tell(UINT msg, WPARAM wParam = 0, Parameter lParam = 0) const
    {
        if (!HandleAllocated())
            return 0;
        if constexpr (std::is_pointer_v<Parameter>)
            return SendMessageA(WindowHandle(), msg, wParam, reinterpret_cast<LPARAM>(lParam));
        else
            return SendMessageA(WindowHandle(), msg, wParam, static_cast<LPARAM>(lParam));
    }

protected:
    TSystemControl(TComponent* owner, const char* systemClass, TSize size);

    void CreateParams(TCreateParams& params) const override;

    // Sets a value that a window takes only when it is made.
    template <class Value>
    void SetCreationValue(Value& field, Value value)
    {
        if (std::exchange(field, value) != value)
            RecreateWnd();
    }

private:
    const char* systemClass_;
};

// One that shows data: sunken, in the window colour, and a stop for the Tab key.
class TFieldControl : public TSystemControl
{
    PUBLISHED

public:
    // bsSingle or bsNone.
    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { SetCreationValue(borderStyle_, style); }

protected:
    TFieldControl(TComponent* owner, const char* systemClass, TSize size);

    void CreateParams(TCreateParams& params) const override;

private:
    TBorderStyle borderStyle_ = bsSingle;
};

constexpr DWORD StyleIf(bool condition, DWORD style)
{
    return condition ? style : 0;
}
