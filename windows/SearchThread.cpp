#include "windows/SearchThread.h"

#include "sysinfo/MemorySearch.h"
#include "toolkit/controls/Application.h"
#include "windows/ProgressDlg.h"

TSearchThread::TSearchThread(HANDLE process, BYTE* start, std::vector<BYTE> pattern, bool ignoreCase)
    : hProcess{process}, lpStartAddr{start}, Data{std::move(pattern)}, IgnoreCase{ignoreCase}
{
    ResetEvent(ProgressDlg->hClosedEvent.get());
    Start();
}

TSearchThread::~TSearchThread()
{
    Application().Guarded([this] { Stop(); });
}

void TSearchThread::Stop()
{
    TimeToTerminate = true;
    WaitFor();
}

void TSearchThread::Execute()
{
    const ScopeExit announce{[this] { AnnounceEnd(); }};
    Found = ProcessSearchData(hProcess, lpStartAddr, Data.data(), Data.size(), &lpFoundAddr, IgnoreCase, SearchCallback,
                              this, &TimeToTerminate);
}

void TSearchThread::SearchCallback(BYTE* start, BYTE* reached, void* thread)
{
    auto& self = *static_cast<TSearchThread*>(thread);
    self.lpFoundAddr = reached;
    if (!ProgressDlg->IsShowing())
        return;
    const int percent = TProgressDlg::PercentOf(start, reached);
    if (std::exchange(self.shownPercent_, percent) != percent)
        self.Synchronize([&self] { self.SetProgress(); });
}

void TSearchThread::AnnounceEnd()
{
    if (TimeToTerminate)
        return;
    SetEvent(ProgressDlg->hClosedEvent.get());
    Synchronize(CloseProgressDlg);
}

void TSearchThread::SetProgress() const
{
    ProgressDlg->SetProgress(lpStartAddr, lpFoundAddr);
}

void TSearchThread::CloseProgressDlg()
{
    ProgressDlg->Close();
}
