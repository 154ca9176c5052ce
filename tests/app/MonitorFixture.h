// The fixture of a test of the main window: all windows exist, none is shown, and the registry has no settings.
#pragma once

#include "tests/app/Monitor.h" // IWYU pragma: export
#include "tests/support/GuiFixture.h"
#include "toolkit/controls/Menus.h"
#include "toolkit/controls/PageControl.h"

struct TMonitorFixture : TGuiFixture
{
    TMonitorFixture() { CreateMonitor(); }

    // Closes the program and starts it again, up to the point of showing it.
    static void Restart()
    {
        MainForm->Close();
        Application().Shutdown();
        CreateWindows();
    }

    static TListView& List() { return Find<TListView>("ProcessList"); }
    static TTreeView& Tree() { return Find<TTreeView>("ProcessTree"); }
    static TMenuItem& MenuItem(std::string_view name) { return Find<TMenuItem>(name); }
    static void TurnTo(std::string_view tab) { Find<TPageControl>("PageControl").SetActivePage(&Find<TTabSheet>(tab)); }

    // Null for a process that isn't shown.
    static TListItem* ItemOf(DWORD pid)
    {
        for (int index = 0; index < List().GetCount(); ++index) {
            if (PidOf(List().GetItem(index).Data) == pid)
                return &List().GetItem(index);
        }
        return nullptr;
    }

    static TTreeNode* NodeOf(DWORD pid)
    {
        TTreeNode* node = Tree().GetFirstNode();
        while (node != nullptr && PidOf(node->Data) != pid)
            node = node->GetNext();
        return node;
    }

    static DWORD PidOf(const void* data) { return static_cast<const TMyProcess*>(data)->pid; }
};
