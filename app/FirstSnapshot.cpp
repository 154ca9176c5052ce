#include "app/FirstSnapshot.h"

#include "toolkit/system/Handle.h"

#include <utility>

namespace {

// Longer than the road from the end of the hidden windows to the first pass on a slow machine; much shorter than the
// time in which the processes of a busy one change more than a pass shows anyway.
constexpr DWORD kFreshFor = 500;

struct TReadAhead
{
    PFNQUERYSYSTEMINFO Query = nullptr;
    std::optional<TProcessSnapshot> Snapshot;
    UniqueHandle Thread;
};

// Never destroyed while its thread may run: the program may end without a first pass.
TReadAhead*& Pending()
{
    static TReadAhead* pending = nullptr;
    return pending;
}

DWORD WINAPI Read(void* parameter)
{
    auto& ahead = *static_cast<TReadAhead*>(parameter);
    ahead.Snapshot.emplace(ahead.Query);
    return 0;
}

} // namespace

void StartFirstSnapshot()
{
    if (Pending() != nullptr || _ZwQuerySystemInformation == nullptr)
        return;
    auto* const ahead = new TReadAhead{.Query = _ZwQuerySystemInformation};
    ahead->Thread.reset(CreateThread(nullptr, 0, Read, ahead, 0, nullptr));
    if (!ahead->Thread) {
        delete ahead;
        return;
    }
    Pending() = ahead;
}

std::optional<TProcessSnapshot> TakeFirstSnapshot()
{
    TReadAhead* const ahead = std::exchange(Pending(), nullptr);
    if (ahead == nullptr)
        return std::nullopt;
    WaitForSingleObject(ahead->Thread.get(), INFINITE);
    std::optional<TProcessSnapshot> snapshot = std::move(ahead->Snapshot);
    const bool current = ahead->Query == _ZwQuerySystemInformation;
    delete ahead;
    if (!snapshot || !*snapshot || !current || GetTickCount() - snapshot->Tick() > kFreshFor)
        return std::nullopt;
    return snapshot;
}
