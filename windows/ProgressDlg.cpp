#include "windows/ProgressDlg.h"

#include "toolkit/controls/Label.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/core/Publish.h"
#include "toolkit/system/SystemError.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kUsualAddressLimit = 0x80000000;
constexpr std::uint64_t kLargeAddressLimit = 0x100000000;

UniqueHandle Checked(HANDLE handle)
{
    if (handle == nullptr)
        throw ESystemError{"Невозможно начать поиск", GetLastError()};
    return UniqueHandle{handle};
}

struct TSleep
{
    DWORD Time;
    UniqueHandle WakeUp;
};

DWORD WINAPI ThreadProc(void* parameter)
{
    const auto& sleep = *static_cast<const TSleep*>(parameter);
    return WaitForSingleObject(sleep.WakeUp.get(), sleep.Time);
}

} // namespace

PUBLISH(TProgressDlg, TForm, CHILD(Label3), CHILD(ProgressBar), HANDLER(FormShow))

TProgressDlg::TProgressDlg(TComponent* owner)
    : TForm{owner}, hClosedEvent{Checked(CreateEventA(nullptr, FALSE, FALSE, nullptr))}
{
    LoadForm("ProgressDlg");
}

// No message is handled between the wait and the modal run. So when the search ends in that very moment, its request
// to close the dialog is served by the modal run, and does close it.
void TProgressDlg::Execute()
{
    if (EndsWithinDelay())
        return;
    const ScopeExit hidden{[this] { showing_ = false; }};
    ShowModal();
}

bool TProgressDlg::EndsWithinDelay() const
{
    TSleep sleep{Delay, Checked(CreateEventA(nullptr, FALSE, FALSE, nullptr))};
    const UniqueHandle sleeper = Checked(CreateThread(nullptr, 0, ThreadProc, &sleep, 0, nullptr));
    const HANDLE endings[] = {hClosedEvent.get(), sleeper.get()};
    const bool ended = WaitForMultipleObjects(std::size(endings), endings, FALSE, INFINITE) == WAIT_OBJECT_0;

    // A thread that is terminated keeps whatever lock it holds, the loader's for one.
    SetEvent(sleep.WakeUp.get());
    WaitForSingleObject(sleeper.get(), INFINITE);
    return ended;
}

int TProgressDlg::PercentOf(const BYTE* start, const BYTE* reached)
{
    const std::uint64_t first = reinterpret_cast<std::uintptr_t>(start);
    const std::uint64_t covered = reinterpret_cast<std::uintptr_t>(reached) - first;
    const std::uint64_t range = (first < kUsualAddressLimit ? kUsualAddressLimit : kLargeAddressLimit) - first;
    return static_cast<int>(std::min(covered, range) * 100 / range);
}

void TProgressDlg::SetProgress(const BYTE* start, const BYTE* reached)
{
    const int percent = PercentOf(start, reached);
    ProgressBar->SetPosition(percent);
    Label3->SetCaption(Format("%d%% завершено", percent));
}

void TProgressDlg::FormShow()
{
    ProgressBar->SetPosition(0);
    Label3->SetCaption("0% выполнено");
    showing_ = true;
}
