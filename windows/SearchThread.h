// Runs one memory search off the main thread and reports to the progress dialog. Each report makes the search wait for
// the main thread, so there is one only when the dialog has something new to show.
#pragma once

#include "toolkit/system/Thread.h"

#include <vector>

class TSearchThread : public TThread
{
public:
    // Starts at once. The handle must stay open until the thread has ended.
    TSearchThread(HANDLE process, BYTE* start, std::vector<BYTE> pattern, bool ignoreCase);
    ~TSearchThread() override;

    // Ends the search before its next page, if it still runs, and waits for that.
    void Stop();

    // Read them after Stop. Until then the address is the one that the search has reached.
    bool Found = false;
    BYTE* lpFoundAddr = nullptr;

private:
    void Execute() override;
    static void SearchCallback(BYTE* start, BYTE* reached, void* thread);
    void AnnounceEnd();

    // These run on the main thread, while the search waits.
    void SetProgress() const;
    static void CloseProgressDlg();

    HANDLE hProcess;
    BYTE* lpStartAddr;
    // A copy, because a search that ignores case changes it.
    std::vector<BYTE> Data;
    bool IgnoreCase;
    std::atomic<bool> TimeToTerminate = false;
    int shownPercent_ = -1;
};
