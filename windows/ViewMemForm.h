// The memory viewer: the whole address space of a process as a dump of sixteen bytes a row, beside the list of its
// regions. Each request makes one, and it frees itself when it is closed.
//
// It holds a handle and no process object. So it may outlive the process, whose memory then merely can't be read, and
// the id can't go to another process while it is open.
#pragma once

#include "toolkit/controls/DrawGrid.h"
#include "toolkit/controls/Form.h"
#include "windows/PageCache.h"

class TListItem;
class TListView;
class TMyProcess;
class TStatusBar;
class TToolButton;

class TViewMemForm : public TForm
{
    PUBLISHED

public:
    // Makes a viewer and shows it. When the process can't be opened, says so and returns null.
    static TViewMemForm* Open(TComponent& owner, const TMyProcess& process);

    TViewMemForm(TComponent* owner, const TMyProcess& process, UniqueHandle readHandle);

    AnsiString CellText(int col, int row);
    // Looks for the pattern of the search dialog, and moves to it.
    void Search(DWORD startAddress);

private:
    static void EnumProc2(const MEMORY_BASIC_INFORMATION* region, void* viewer);
    void RefreshList();
    void Reread();
    DWORD CurrentAddress() const;
    void GoTo(DWORD address, int rowsAbove = 0);
    void ShowCellInfo(int col, int row);
    void UpdateRegionInfo(DWORD address);

    void FormClose(TObject* sender, TCloseAction& action);
    void MemGridDrawCell(TObject* sender, int col, int row, const TRect& rect, TGridDrawState state);
    void MemGridSelectCell(TObject* sender, int col, int row, bool& allowed);
    void MemGridKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void RegsListSelectItem(TObject* sender, TListItem* item, bool selected);
    void RegsListKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void EditBtnClick();
    void SearchBtnClick();
    void SearchAgainBtnClick();
    void GotoBtnClick();

    TListView* RegsList = nullptr;
    TDrawGrid* MemGrid = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TStatusBar* StatusBar2 = nullptr;
    TToolButton* SearchAgainBtn = nullptr;

    DWORD ProcessId;
    UniqueHandle hProcess;
    TPageCache Cache{hProcess.get()};
    // The region whose details the status bar shows.
    DWORD CurRegion = 0;
    DWORD CurRegionSize = 0;
    DWORD LastFoundAddr = 0;
    DWORD VMSize = 0;
};
