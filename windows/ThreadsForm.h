// The threads of a process, and the commands on them.
//
// The window shows the thread records of its process object, which the owner renews, and merges them into its rows so
// that order and selection survive. That goes on while a question is open: a command therefore notes the selected
// threads before it asks, and looks at neither the rows nor the process afterwards.
#pragma once

#include "sysinfo/Identity.h"
#include "windows/ChildListForm.h"

#include <map>

class TListItem;
class TMenuItem;
class TPopupMenu;
class TStatusBar;

class TThreadsForm : public TChildListForm
{
    PUBLISHED

public:
    explicit TThreadsForm(TComponent* owner);

    void SetProcess(const TMyProcess* process) override;
    // New threads go last. A process that can no longer be opened closes the window.
    void RefreshList() override;

private:
    // What a command does to each of its threads. The messages are formats for the thread's id.
    struct TThreadAction
    {
        DWORD Access;
        std::function<bool(HANDLE thread, DWORD id)> Apply;
        const char* Failure;
        const char* OpenFailure = Failure;
    };

    AnsiString CaptionFor(const TMyProcess& process) const override;
    bool IsNumberColumn(int column) const override;
    void ProcessEnded() override;

    void MergeThreads();
    TIdentity ThreadOf(const TListItem& row) const;
    std::vector<TIdentity> SelectedThreads() const;
    // Stops at the first failure and shows it.
    void ActOn(const std::vector<TIdentity>& threads, const TThreadAction& action);

    void ThreadsListSelectItem();
    void ThreadsListKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void ThreadsListMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void TerminateBtnClick();
    void iTerminateClick() { TerminateBtnClick(); }
    void SuspendBtnClick();
    void ResumeBtnClick();
    void SetPriority(TObject* sender);
    void iSecurityClick();
    void iCallStackClick();

    TListView* ThreadsList = nullptr;
    TStatusBar* StatusBar = nullptr;
    TToolButton* TerminateBtn = nullptr;
    TPopupMenu* ThreadPopup = nullptr;
    TMenuItem* iTerminate = nullptr;
    TMenuItem* iCallStack = nullptr;
    // Of the threads in the list, by id. The process object's records may be newer than the rows.
    std::map<DWORD, LONGLONG> createStamps_;
};

inline TThreadsForm* ThreadsForm = nullptr;
