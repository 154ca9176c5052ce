// The whole program inside a test or a benchmark. Its timer is stopped: a tick happens when TimerTimer is called.
#pragma once

#include "app/MainForm.h"
#include "app/StartUp.h"
#include "tests/support/Gui.h"
#include "tests/support/WindowHelpers.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/TreeView.h"
#include "toolkit/system/Registry.h"

inline constexpr std::string_view kProgramKey = "Software\\Orlimet\\Travoscope";

// A component of the main window, or of another form.
template <class T>
T& Find(std::string_view name, const TComponent& form = *MainForm)
{
    return Named<T>(form, name);
}

// As on a first run, but not shown yet. Scripts of system calls must be made after this.
inline void CreateMonitor()
{
    TRegistryKey::Delete(HKEY_CURRENT_USER, kProgramKey);
    PrepareProcess();
    CreateWindows();
}

inline void ShowMonitor(TMainForm& form = *MainForm)
{
    form.Show();
    Find<TTimer>("Timer", form).SetEnabled(false);
    Pump();
}

// How often one pass tells the list or the tree something, or leaves one of them to be painted.
inline int WritesOfAPass()
{
    TWinControl* const views[] = {&Find<TListView>("ProcessList"), &Find<TTreeView>("ProcessTree")};
    Pump();
    int writes = 0;
    for (TWinControl* view : views) {
        view->WindowProc = [view, &writes](TMessage& message) {
            writes += message.Msg != LVM_GETTOPINDEX && message.Msg != LVM_GETCOUNTPERPAGE ? 1 : 0;
            view->WndProc(message);
        };
    }
    MainForm->RefreshProcesses();
    for (TWinControl* view : views) {
        view->WindowProc = [view](TMessage& message) { view->WndProc(message); };
        writes += GetUpdateRect(view->GetHandle(), nullptr, FALSE) != FALSE ? 1 : 0;
    }
    return writes;
}
