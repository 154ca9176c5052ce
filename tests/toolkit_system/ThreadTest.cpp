#include "toolkit/system/Thread.h"

#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

namespace {

class TWorker : public TThread
{
public:
    explicit TWorker(std::function<void(TWorker&)> work) : work_{std::move(work)} { Start(); }

    using TThread::Synchronize;

private:
    void Execute() override { work_(*this); }

    std::function<void(TWorker&)> work_;
};

} // namespace

TEST_CASE("synchronised calls run on the maker's thread, in a message loop and then during the wait")
{
    constexpr int kCalls = 200;
    const DWORD maker = GetCurrentThreadId();
    int served = 0;
    TWorker worker{[&](TWorker& self) {
        for (int i = 0; i < kCalls; ++i)
            self.Synchronize([&] { served += GetCurrentThreadId() == maker ? 1 : kCalls; });
    }};
    for (MSG message; served < kCalls / 2 && GetMessageA(&message, nullptr, 0, 0) > 0;)
        DispatchMessageA(&message);
    worker.WaitFor();
    CHECK(served == kCalls);
}

TEST_CASE("an exception goes from a synchronised call to the worker, and from the worker to the wait")
{
    bool wentOn = false;
    TWorker worker{[&](TWorker& self) {
        self.Synchronize([] { throw EListError{"failed"}; });
        wentOn = true;
    }};
    CHECK_THROWS_AS(worker.WaitFor(), EListError);
    CHECK_FALSE(wentOn);
}
