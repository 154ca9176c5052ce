// The application object: the message loop, the exception box, and the window that stands for the whole program.
//
// That window has no size. It carries the task-bar button and owns the forms, so minimising it takes them all off the
// screen, and hiding it takes the program off the task bar.
#pragma once

#include "toolkit/controls/Form.h"
#include "toolkit/controls/UtilityWindow.h"

#include <exception>

class TApplication : public TComponent
{
public:
    const AnsiString& GetTitle() const { return title_; }
    void SetTitle(std::string_view title);
    HWND GetHandle();
    // The icon resource "MainIcon", large or small.
    HICON GetIcon(bool large = true) const;
    // Both, for the windows that show the program's icon.
    TClassIcons GetIcons() const;

    // Makes a form that the application owns. The first one is the main form.
    template <class Form>
    void CreateForm(Form*& pointer)
    {
        pointer = CreateOwned<Form>();
        if (!mainForm_)
            mainForm_ = pointer;
    }
    TForm* GetMainForm() const { return mainForm_.get(); }

    // The frontmost one that takes input, or null.
    TForm* TopForm() const;

    // Shows the main form and handles messages until Terminate.
    void Run();
    // Ends every modal run and then Run.
    void Terminate();
    bool IsTerminated() const { return terminated_; }
    // Destroys the forms, the last one first, and makes the application as good as new.
    void Shutdown();

    // Handles the messages that are waiting.
    void ProcessMessages();
    // Handles one message; if there is none, does the idle work and waits for one.
    void HandleMessage();
    // Lets each visible, enabled form run UpdateActions.
    void Idle();

    // Showing the application's window again restores it all.
    void Minimize();

    // Call it in a catch block. Shows the exception's message in a box, unless there is an OnException.
    void HandleException() noexcept;
    TEvent<const std::exception&> OnException;

    // Runs `work`; what it throws goes to HandleException.
    template <class Work>
    void Guarded(Work work) noexcept
    {
        try {
            work();
        } catch (...) {
            HandleException();
        }
    }

private:
    friend TApplication& Application();
    friend class TForm;

    TApplication();

    bool ProcessMessage();
    void WakeUp();
    void ShowException(std::string_view text);
    void DestroyReleasedForms();
    bool HandleWindowMessage(TMessage& message);
    void ShowOnTaskBar();

    std::optional<TUtilityWindow> window_;
    AnsiString title_;
    std::optional<AnsiString> shownException_;
    TWatched<TForm> mainForm_;
    bool terminated_ = false;
    bool minimized_ = false;
};

TApplication& Application();
