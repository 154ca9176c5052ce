// Shows how far a memory search has come and offers to cancel it. A short search ends before the dialog appears.
#pragma once

#include "toolkit/controls/Form.h"
#include "toolkit/system/Handle.h"

#include <atomic>

class TLabel;
class TProgressBar;

class TProgressDlg : public TForm
{
    PUBLISHED

public:
    explicit TProgressDlg(TComponent* owner);

    // Waits for hClosedEvent. Once the delay has passed it runs modally instead, until it is closed or cancelled.
    void Execute();

    // Both may be called on any thread.
    bool IsShowing() const { return showing_; }
    static int PercentOf(const BYTE* start, const BYTE* reached);

    void SetProgress(const BYTE* start, const BYTE* reached);

    // Says that the search has ended by itself. Auto-reset.
    const UniqueHandle hClosedEvent;
    // In milliseconds.
    DWORD Delay = 1000;

private:
    bool EndsWithinDelay() const;

    void FormShow();

    TLabel* Label3 = nullptr;
    TProgressBar* ProgressBar = nullptr;
    std::atomic<bool> showing_ = false;
};

inline TProgressDlg* ProgressDlg = nullptr;
