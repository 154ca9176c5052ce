// The base of the windows that list something of one process: modules, threads, memory regions, handles.
//
// It binds the process, sorts by column and serves the save, refresh and stay-on-top commands; a descendant supplies
// the rows. Closing only hides the window, and OnClose is left free for whoever opens it.
//
// A descendant's form names its list in the property List, and in UpArrow the header picture of an ascending sort.
// The descending one follows it in the image list.
#pragma once

#include "toolkit/controls/Form.h"
#include "windows/ListSort.h"

class TListColumn;
class TListView;
class TMyProcess;
class TToolButton;

class TChildListForm : public TForm
{
    PUBLISHED

public:
    // Null clears the window. The sort stays as it is.
    virtual void SetProcess(const TMyProcess* process);
    const TMyProcess* GetProcess() const { return Process; }
    // The owner of the process objects calls it, for hidden windows too, before it deletes one.
    void ProcessDeleted(const TMyProcess* process);

    virtual void RefreshList() = 0;

    TListView& GetList() const { return *List; }

protected:
    explicit TChildListForm(TComponent* owner);

    virtual AnsiString CaptionFor(const TMyProcess& process) const = 0;
    virtual bool IsNumberColumn(int column) const = 0;
    // The process that was shown has ended, and the window has been cleared.
    virtual void ProcessEnded() {}

    // Replaces the rows by those that `addRows` adds, and sorts them. The idle process gives a disabled list.
    void Refill(const std::function<void()>& addRows);
    // Sorts by the current column and marks it in the header.
    void SortColumn();

    void ListKeyDown(TObject* sender, WORD& key, TShiftState shift);

    const TMyProcess* Process = nullptr;

private:
    void ClearStatusBars();

    void ListColumnClick(TObject* sender, TListColumn* column);
    void SaveBtnClick();
    void RefreshBtnClick();
    void StayOnTopBtnClick();

    TListView* List = nullptr;
    TToolButton* StayOnTopBtn = nullptr;
    int UpArrow = 0;
    TListSort sort_{.LastCol = 0};
};
