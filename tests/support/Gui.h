// Driving real windows from a test. Input is posted to the windows and taken from the queue by the application's own
// loop, so it goes the way of a user's, whatever the real mouse and keyboard are doing.
//
// A call that opens a dialog returns only when the dialog has ended: say beforehand, with a TWhen or a TMessageBoxes,
// what is to be done with it.
#pragma once

#include "toolkit/controls/Form.h"
#include "toolkit/controls/Timer.h"
#include "toolkit/controls/WindowClass.h"

#include <functional>
#include <vector>

// In milliseconds; enough for an emulator on a loaded machine.
inline constexpr DWORD kGuiDeadline = 60'000;

// Handles the messages that are waiting, then the idle work.
void Pump();
// False when the deadline comes first.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, DWORD deadline = kGuiDeadline);
// Returns once the form is the active window.
void ShowActive(TForm& form);

// These go to the window that has the focus.
void PressKey(WORD key, TShiftState shift = {});
void TypeText(std::string_view text);
// Alt and a letter, which may be a Russian one: a text of one character, since a Russian character literal would be
// read in UTF-8 by tools other than the compiler.
void PressAccelerator(std::string_view letter);

// The points are in the control's client coordinates. `held` has the modifiers and the buttons that are down.
void SendMouse(TControl& control, UINT msg, TPoint point, TShiftState held = {});
void ClickAt(TControl& control, TPoint point, TMouseButton button = mbLeft, TShiftState shift = {});
void ClickOn(TControl& control);
void DoubleClickAt(TControl& control, TPoint point);

// What is on the screen there, once the control has painted what it had to.
COLORREF PixelAt(TControl& control, TPoint point);

// A visible message box, file dialog or the like of this thread; or null.
HWND FindSystemDialog();
// The form that is running modally and takes input, or null.
TForm* FindModalForm();
// EndMenu closes it.
bool IsMenuOpen();

// Runs the action once, from inside whatever message loop is running when the condition first holds.
class TWhen : NonCopyable
{
public:
    TWhen(std::function<bool()> condition, std::function<void()> action);

    bool HasRun() const { return !timer_.GetEnabled(); }

private:
    TTimer timer_{nullptr};
};

// The action must end the modal run.
[[nodiscard]] TWhen WhenModal(std::function<void(TForm&)> action);

// While it lives, each message box of the system is read and answered.
class TMessageBoxes : NonCopyable
{
public:
    struct TBox
    {
        AnsiString Caption;
        AnsiString Text;
    };

    explicit TMessageBoxes(int answer = IDOK);

    // A box that has no such button is answered with No, Cancel or OK.
    int Answer;
    // Called while each box is still open.
    std::function<void()> WhileOpen;
    std::vector<TBox> Seen;

private:
    void Poll();

    TTimer timer_{nullptr};
    HWND answered_ = nullptr;
};

// Throws when the form has none.
TComponent& ComponentNamed(const TComponent& form, std::string_view name);

template <class T>
T& Named(const TComponent& form, std::string_view name)
{
    return dynamic_cast<T&>(ComponentNamed(form, name));
}

// A form made from a description that stands in the test.
class TDescribedForm : public TForm
{
public:
    TDescribedForm(TComponent* owner, std::string_view description);

    template <class T>
    T& Find(std::string_view name) const
    {
        return Named<T>(*this, name);
    }
};
